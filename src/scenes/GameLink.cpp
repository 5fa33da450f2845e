// Anchors the game library so it always has at least one object file.
namespace velmora { void gameLinkAnchor() {} }
