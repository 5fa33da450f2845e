// The main menu scene: the hub and its panels, the top bar with the energy meter, the menu sound
// controller and the banner forwarder. Each panel is built by its own file and bound to its
// controller in one checked call.
#include "ads/AdsController.h"
#include "menus/DailyOfferController.h"
#include "menus/DailyOfferPanel.h"
#include "menus/ExitController.h"
#include "menus/ExitPanel.h"
#include "menus/HubPanel.h"
#include "menus/LevelMenuController.h"
#include "menus/LevelMenuPanel.h"
#include "menus/LevelSelectionPanel.h"
#include "menus/LookDetailPanel.h"
#include "menus/LookbookPanel.h"
#include "menus/LoadingController.h"
#include "menus/LoadingPanel.h"
#include "menus/MenuController.h"
#include "menus/MenuStyle.h"
#include "menus/MenuWindow.h"
#include "menus/ModelSelectionController.h"
#include "menus/ModelSelectionPanel.h"
#include "menus/PremiumOfferController.h"
#include "menus/PremiumOfferPanel.h"
#include "menus/ProfilePanel.h"
#include "menus/RateUsController.h"
#include "menus/RateUsPanel.h"
#include "menus/SettingsController.h"
#include "menus/SettingsPanel.h"
#include "menus/ShopController.h"
#include "menus/ShopPanel.h"
#include "menus/StatsController.h"
#include "menus/StatsPanel.h"
#include "menus/UserProfileController.h"
#include "menus/CoinsDisplay.h"
#include "menus/TopBarPanel.h"
#include "menus/cardsShuffling.h"
#include "menus/levelsSelectionController.h"
#include "looks/Lookbook.h"
#include "profile/EnergySystem.h"
#include "scenes/kit/Kit.h"
#include "scenes/SoundSetup.h"
#include "scenes/VersusBuild.h"

namespace velmora {

using namespace kit;

namespace {

// The theme cards in level order, one per level asset.
const std::vector<std::string> kThemeCards = {
    "scenes/card_beach",        "scenes/card_indianGlam",  "scenes/card_cruiseDinner", "scenes/card_westernWedding",
    "scenes/card_nightGlam",    "scenes/card_cityTour",    "scenes/card_birthdayBash", "scenes/card_musicFestival",
    "scenes/card_summerPicnic", "scenes/card_indianWedding"};

const std::vector<std::string> kThemeNames = {"Beach",      "Indian Glam",   "Cruise Dinner", "Western Wedding",
                                              "Night Glam", "City Tour",     "Birthday Bash", "Music Festival",
                                              "Summer Picnic", "Indian Wedding"};

// The opponents' pictures, parallel to the shuffle's names.
const std::vector<std::string> kOpponents = {"avatars/izebel", "avatars/snow_white", "avatars/bella", "avatars/sophia",
                                             "avatars/jasmine"};

// The four models as the model panel draws them: the back of the hair, body, the default
// clothes, face and hair.
std::vector<std::vector<std::string>> modelPictures() {
  std::vector<std::vector<std::string>> models;
  for (int m = 0; m < 4; ++m) {
    const std::string set = "models/model" + std::to_string(m) + "/";
    models.push_back({set + "hair_back", set + "body", "models/defaults/bottom", "models/defaults/top", set + "face", set + "eyebrows",
                      set + "hair"});
  }
  return models;
}

// A panel's controller goes on its root, which stays active while the panel is hidden, and takes
// the panel's handles in one checked call.
template <class C, class P>
C* mount(const P& panel) {
  auto* c = panel.root->template AddComponent<C>();
  kit::bind(c, panel.root->name, panel);
  return c;
}

}  // namespace

void buildMainMenuScene(engine::Scene&) {
  GameObject* sound = GameObject::Create("MenuSoundController");
  authorMenuSounds(*sound->AddComponent<MenuSoundController>());
  GameObject::Create("MenuAdsContoller")->AddComponent<MenuAdsContoller>();

  HubPanel hubPanel = HubPanel::build();
  auto* hub = mount<MenuController>(hubPanel);

  LevelSelectionPanel levelPanel = LevelSelectionPanel::build(kThemeCards, kThemeNames);
  auto* levels = mount<levelsSelectionController>(levelPanel);
  kit::bind(levelPanel.shuffle.get(), "LevelSelectionPanel", levelPanel);
  levelPanel.shuffle->avatarSprites = kOpponents;

  LoadingPanel loadingPanel = LoadingPanel::build();
  auto* loading = mount<LoadingController>(loadingPanel);
  loading->_cardsShuffling = levelPanel.shuffle;
  levels->_loadingController = loading;

  mount<ExitController>(ExitPanel::build());
  ProfilePanel profilePanel = ProfilePanel::build();
  mount<UserProfileController>(profilePanel);
  // The profile's lookbook: its grid and, above it, a look's full-size view.
  LookbookPanel bookPanel = LookbookPanel::build();
  auto* book = mount<Lookbook>(bookPanel);
  LookDetailPanel detailPanel = LookDetailPanel::build();
  kit::bind(book, "LookDetailPanel", detailPanel);
  kit::onClick("ProfilePanel", profilePanel.lookbook.get(), "Lookbook.open", book, &Lookbook::open);
  kit::onClick("LookbookPanel", bookPanel.close.get(), "Lookbook.close", book, &Lookbook::close);
  kit::onClick("LookDetailPanel", detailPanel.back.get(), "Lookbook.hideDetail", book, &Lookbook::hideDetail);
  kit::onClick("LookDetailPanel", detailPanel.save.get(), "Lookbook.savePhoto", book, &Lookbook::savePhoto);
  auto* settings = mount<SettingsController>(SettingsPanel::build());

  PremiumOfferPanel premiumPanel = PremiumOfferPanel::build();
  mount<PremiumOfferController>(premiumPanel);
  DailyOfferPanel dailyPanel = DailyOfferPanel::build();
  mount<DailyOfferController>(dailyPanel);
  ShopPanel shopPanel = ShopPanel::build();
  mount<ShopController>(shopPanel);

  auto* models = mount<ModelSelectionController>(ModelSelectionPanel::build(modelPictures()));
  for (auto& layers : modelPictures()) models->models.push_back({layers});

  StatsPanel statsPanel = StatsPanel::build();
  auto* stats = mount<StatsController>(statsPanel);
  stats->unlockSprite = "rewards/milestone_reached";
  stats->unlockBGSprite = "ui/btn_round_pink";

  RateUsPanel ratePanel = RateUsPanel::build();
  auto* rate = mount<RateUsController>(ratePanel);
  rate->bindStoreLink(ratePanel, settings);
  auto* levelMenu = mount<LevelMenuController>(LevelMenuPanel::build(static_cast<int>(kThemeCards.size())));
  // The hub's buttons that open the level menu and the rate-us panel.
  kit::onClick("Hub", hubPanel.levels.get(), "LevelMenuController.display", levelMenu, &LevelMenuController::display);
  kit::onClick("Hub", hubPanel.rateUs.get(), "RateUsController.display", rate, &RateUsController::display);

  // The coin counters of the offer and statistics panels are the hub's to refresh.
  hub->premiumcoins = premiumPanel.coins;
  hub->dailycoins = dailyPanel.coins;
  hub->shopcoins = shopPanel.coins;
  hub->statscoins = statsPanel.coins;

  // The top bar draws above the panels: the energy meter and the coins stay in view.
  TopBarHandles top = buildTopBar(screen("TopBarCanvas", MenuStyle::kTopBarOrder));
  auto* energy = top.energyMeter->AddComponent<EnergySystem>();
  bindTopBar(energy, top);
  // Energy is spent as the match starts (after the start itself); it gates nothing.
  kit::onClick("LevelSelectionPanel", levelPanel.startButton.get(), "EnergySystem.UseEnergy", energy,
               &EnergySystem::UseEnergy);
  bindTopBar(top.coins.root->AddComponent<CoinsDisplay>(), top);
  hub->coins = top.coinAmount;
}

}  // namespace velmora
