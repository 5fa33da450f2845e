// Anchors the application library so it always has at least one object file.
namespace velmora { void appLinkAnchor() {} }
