/*
 * Registers one inspector operation, Play, which requests a fixed scene path with the additive
 * flag off.
 */
#include "match/TemporaryPlayScript.h"

#include "engine/Inspector.h"
#include "engine/World.h"

namespace velmora {

void TemporaryPlayScript::Play() { engine::World::current().LoadScene("Castavi/Scene/Game", false); }

}  // namespace velmora

using velmora::TemporaryPlayScript;

ENGINE_INSPECT(TemporaryPlayScript) { cls.op("Play", &TemporaryPlayScript::Play); }
