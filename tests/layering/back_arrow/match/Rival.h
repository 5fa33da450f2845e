/*
 * Supplies an empty struct as the target of a forbidden upward include.
 */
#pragma once
struct Rival {};
