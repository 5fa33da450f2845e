// The wardrobe: the dress-up tabs (tops, dresses, trousers, hair, shoes, necklaces, earrings,
// nose pins, bags) and the make-up tabs (lipstick to foundation), each beside its list.
#include "freemode/WardrobePanel.h"

#include "freemode/FreeAnimations.h"

namespace velmora::freemode {

using namespace kit;

namespace {
// The number is the tab's index in the handle vectors and in kTabCodes, not its position in the
// bar; name goes into object names and caption is the label passed to the tab.
struct Tab {
  int number;
  const char* name;
  const char* icon;
  const char* caption;
};
// These tabs use numbers 0 and 10 to 17 and the make-up tabs use 1 to 9, so together they fill
// slots 0 to 17 once each. A repeated number would overwrite another tab's handles.
const Tab kDressTabs[] = {{0, "Tops", "ui/tab_top", "Tops"},          {10, "Dresses", "ui/tab_dress", "Dresses"},
                          {11, "Pants", "ui/tab_bottom", "Pants"},      {12, "Hair", "ui/tab_hair", "Hair"},
                          {13, "Shoes", "ui/tab_shoes", "Shoes"},       {14, "Necklaces", "ui/tab_necklace", "Necklace"},
                          {15, "Earrings", "ui/tab_earrings", "Earrings"}, {16, "NosePins", "ui/tab_nosePins", "Nose"},
                          {17, "Bags", "ui/tab_purse", "Bags"}};
const Tab kMakeupTabs[] = {{1, "Lipstick", "ui/tab_lipstick", "Lips"},     {2, "Liner", "ui/tab_eyelashes", "Liner"},
                           {3, "EyeShadow", "ui/tab_eyeShadow", "Shadow"}, {4, "Lens", "ui/tab_lens", "Lens"},
                           {5, "Lashes", "ui/tab_eyelashes", "Lashes"},    {6, "Brows", "ui/tab_eyebrows", "Brows"},
                           {7, "Blush", "ui/tab_blush", "Blush"},          {8, "Contour", "ui/tab_blush", "Contour"},
                           {9, "Foundation", "ui/tab_makeup", "Base"}};

// A list: a horizontal scroll list with a caption strip and the empty-category notice as its
// second and third children.
engine::GameObject* list(engine::GameObject* area, const std::string& name) {
  const Style& s = style();
  ScrollListHandles l = scrollList(area, name, Place::fill(),
                                   {.horizontal = true, .flow = {.spacing = s.gap.normal, .padding = Padding::all(s.gap.tight)}});
  engine::GameObject* root = l.scroll->gameObject();
  // The caption and then the notice must directly follow scrollList, or their places as second and
  // third child change.
  box(root, "Caption", Place::at(kTop, {0, 0}));
  engine::Text* notice = label(root, "Notice", Place::fill(), "Nothing to wear here yet", s.font.body, s.color.caption);
  notice->gameObject()->SetActive(false);
  animate(root, "list", false);
  // Each list starts hidden, since they all fill the same area and would otherwise lie on top of
  // one another.
  root->SetActive(false);
  return root;
}

// Builds one half and files its handles by tab number. Dresses is second in its bar but has number
// 10, so its handles go to slot 10. The vectors in h must already be long enough, because this
// writes by index and never grows them.
void half(engine::GameObject* root, const Tab (&tabs)[9], WardrobeHandles& h) {
  const Style& s = style();
  std::vector<TabSpec> specs;
  // A tab sends its list code, not its number. The two agree up to 12 and then part: Shoes is
  // number 13 but sends kTabCodes[13], which is 17.
  for (const Tab& t : tabs)
    specs.push_back({t.name, t.icon, t.caption, {"GameManager.hideLastSelectedList", {kTabCodes[t.number]}}});
  // Nine tabs have eight gaps between them; both counts follow the array size in the signature and
  // must change with it.
  const float height = 9 * s.size.tab.y + 8 * s.gap.tight;
  TabBarHandles bar = tabBar(root, "Tabs", Place::at(kTopRight, {s.size.tab.x, height}, {-s.gap.tight, 0}), specs, -1, true);
  // Must be the gap used in the height above, or the tabs no longer fit the bar exactly.
  bar.bar->spacing = s.gap.tight;
  // The width leaves out the tab column and two gaps, so the lists end before the tabs on the
  // right.
  engine::GameObject* area =
      box(root, "Lists", Place::at(kBottomLeft, {s.size.topBar.x - s.size.tab.x - 2 * s.gap.tight, s.size.itemSlot.y + 2 * s.gap.normal}));
  area->AddComponent<engine::Image>()->sprite = s.sprite.topBar;
  for (size_t i = 0; i < 9; ++i) {
    const size_t n = static_cast<size_t>(tabs[i].number);
    h.categories[n] = bar.backgrounds[i];
    h.tabs[n] = bar.tabs[i];
    h.lists[n] = list(area, std::string(tabs[i].name) + "List");
  }
  // Comparing addresses tells which table was passed in. The haircut list has no tab of its own,
  // so it gets a separate handle instead of a numbered slot.
  if (&tabs == &kDressTabs) h.hairCutList = list(area, "HairCutList");
}
}  // namespace

WardrobeHandles buildWardrobePanel(engine::GameObject* canvas) {
  const Style& s = style();
  WardrobeHandles h;
  // Sized before either half is built, one slot for each entry of kTabCodes.
  h.categories.resize(18);
  h.tabs.resize(18);
  h.lists.resize(18);
  engine::GameObject* root = box(canvas, "Wardrobe", Place::fill({0, s.size.topBar.y + s.gap.normal, 0, 0}));
  h.root = root;
  engine::GameObject* dress = box(root, "DressUp", Place::fill());
  engine::GameObject* makeup = box(root, "Makeup", Place::fill());
  half(dress, kDressTabs, h);
  half(makeup, kMakeupTabs, h);
  // The dress-up half is the one showing at first; both are fully built, so switching only toggles
  // the objects.
  makeup->SetActive(false);
  h.dressup = dress;
  h.makeup = makeup;
  // The template every list copies; it never shows itself.
  ItemSlotHandles templ = itemSlot(root, "ItemTemplate", Place::sized(s.size.itemSlot));
  templ.button->gameObject()->SetActive(false);
  h.itemTemplate = templ.button->gameObject();
  engine::GameObject* lock = box(root, "ButtonLock2", Place::at(kBottom, {s.size.topBar.x, s.size.itemSlot.y + s.size.tab.y * 9}));
  // Fully transparent, so the cover draws nothing over the lists while it is active.
  lock->AddComponent<engine::Image>()->color = engine::Color::rgba(0, 0, 0, 0);
  lock->SetActive(false);
  h.buttonLock2 = lock;
  return h;
}

}  // namespace velmora::freemode
