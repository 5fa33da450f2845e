// The profile, settings, statistics and model panels, and names from the store however long or
// malformed they are.
#include "engine/ui/Image.h"
#include "menus/MenuText.h"
#include "menus/ModelSelectionController.h"
#include "menus/SettingsController.h"
#include "menus/StatsController.h"
#include "menus/UserProfileController.h"
#include "menus/levelsSelectionController.h"
#include "profile/DataController.h"
#include "game/menus/MenuFixture.h"

using namespace velmora;

namespace {

// Checks the panels that edit or show the player's profile, from the stored settings through the
// widgets and back again. Most tests store values, open the menu, drive a panel's fields or
// handlers directly and then compare both the widgets and the settings. The settings must be in
// place before the menu opens wherever a panel fills itself at that point. A separate group at the
// end covers the text helper, whose cutting and UTF-8 repair the name checks also lean on.
class ProfilePanelsTest : public MenuFixture {
 protected:
  static UserProfileController& profile() { return *UserProfileController::instance(); }
};

TEST_F(ProfilePanelsTest, ConfirmStoresWhatWasEnteredAndKeepsWhatWasLeftEmpty) {
  settings.SetString("userage", "31");
  openMenu();
  profile().display();
  profile()._userName->setText("Mira");
  profile()._userAge->setText("");
  // Closing is also confirming: each field is stored by itself, so the new name is kept while the
  // emptied age falls back to the stored 31, which is put back into its field as well.
  profile().closeUserSelectionPanel();
  EXPECT_EQ(settings.GetString("username"), "Mira");
  EXPECT_EQ(settings.GetString("userage"), "31");
  EXPECT_EQ(profile()._userName->text, "Mira");
  EXPECT_EQ(profile()._userAge->text, "31");
  EXPECT_FALSE(profile().containerGO->activeSelf());

  // The same rule with the name left empty, on a second opening, so the fallback has to be the
  // name stored a moment ago.
  profile().display();
  profile()._userName->setText("");
  profile().closeUserSelectionPanel();
  EXPECT_EQ(settings.GetString("username"), "Mira");
  EXPECT_EQ(settings.GetString("userage"), "31");
  EXPECT_FALSE(profile().containerGO->activeSelf());
}

TEST_F(ProfilePanelsTest, AgeIsFreeTextAndBothFieldsKeepTheirLimit) {
  openMenu();
  profile().display();
  profile()._userAge->setText("forty-two!");
  EXPECT_EQ(profile()._userAge->text, "forty-two!");
  profile()._userName->setText(std::string(40, 'x'));
  // The limit counts characters, not bytes, and is applied as soon as text is set, before anything
  // is confirmed.
  EXPECT_EQ(engine::utf8Length(profile()._userName->text), static_cast<size_t>(UserProfileController::kNameLimit));
  profile().closeUserSelectionPanel();
  EXPECT_EQ(settings.GetString("userage"), "forty-two!");
  EXPECT_EQ(settings.GetString("username"), std::string(UserProfileController::kNameLimit, 'x'));

  profile().display();
  profile()._userAge->setText(std::string(40, '9'));
  EXPECT_EQ(engine::utf8Length(profile()._userAge->text), static_cast<size_t>(UserProfileController::kAgeLimit));
  profile().closeUserSelectionPanel();
  EXPECT_EQ(settings.GetString("userage"), std::string(UserProfileController::kAgeLimit, '9'));
}

TEST_F(ProfilePanelsTest, LongOrMalformedStoredNamesShowCutAndValidAndStayStored) {
  const std::string longName(10000, 'n');
  // Three kinds of malformed UTF-8: a byte that can never occur, a lead byte without its
  // continuation, and an encoded surrogate half. The valid characters around them show that the
  // text is repaired and not dropped.
  const std::string broken = std::string("Ana\xff\xc3(") + "\xed\xa0\x80" + "!";
  for (const std::string& stored : {longName, broken}) {
    // Clears what the previous round stored, including the panel memory and mode, so both names
    // start from the same state.
    settings.DeleteAll();
    settings.SetString("username", stored);
    // The run's profile store caches the name it read first.
    if (DataController* d = DataController::instance()) d->_userName.clear();
    openMenu();
    profile().display();
    const std::string shown = profile()._userName->text;
    EXPECT_LE(engine::utf8Length(shown), static_cast<size_t>(UserProfileController::kNameLimit));
    // Displaying text that is already valid, with no limit, returns it unchanged, so equality here
    // proves that the field holds valid UTF-8.
    EXPECT_EQ(MenuText::display(shown, 0), shown) << "shown text is valid UTF-8";
    // Closing the model panel after "playBtn" opens the level selection, whose name label must
    // agree with the profile field.
    hub().showModelSelectionPanel("playBtn");
    ModelSelectionController::instance()->hide();
    EXPECT_EQ(levelsSelectionController::instance()->username->text, shown);
    // Confirming without an edit leaves the stored name as it was.
    profile().display();
    // The field holds only a cut or repaired copy, so storing it here would destroy the original.
    // Confirming must therefore tell an untouched field from an edited one.
    profile().closeUserSelectionPanel();
    EXPECT_EQ(settings.GetString("username"), stored);
  }
}

TEST_F(ProfilePanelsTest, SettingsShowStoredVolumesAndTheEffectsSliderIsHeardAtOnce) {
  settings.SetFloat("sfx", 0.3f);
  settings.SetFloat("music", 0.8f);
  openMenu();
  SettingsController& s = *SettingsController::instance();
  s.display();
  EXPECT_FLOAT_EQ(s.soundSlider->value, 0.3f);
  EXPECT_FLOAT_EQ(s.musicSlider->value, 0.8f);
  const int slides = plays("Slider");
  // One change of the slider has to do three things: store the volume, play one slide sound and
  // update the audio sources that already exist.
  s.soundSlider->setValue(0.5f);
  EXPECT_FLOAT_EQ(settings.GetFloat("sfx"), 0.5f);
  EXPECT_EQ(plays("Slider"), slides + 1);
  MenuSoundController& sounds = *MenuSoundController::instance();
  // Each entry of the list gives an index into the pools, and every source in that pool must
  // already have the new volume, without waiting for its next play.
  for (auto& [type, at] : sounds.audioList)
    for (auto& src : sounds.pool[at].sources) EXPECT_FLOAT_EQ(src->volume, 0.5f);
}

TEST_F(ProfilePanelsTest, StoreLinksGoToTheDeviceAndAFailedOpenIsLoggedAndSaidOnThePanel) {
  openMenu();
  SettingsController& s = *SettingsController::instance();
  device.setURLOpeningEnabled(false);
  s.RateUs();
  s.MoreGames();
  ASSERT_EQ(device.requestedURLs().size(), 2u);
  EXPECT_EQ(device.requestedURLs()[0], s.rateUsUrl);
  EXPECT_EQ(device.requestedURLs()[1], s.moreGamesUrl);
  // Opening that is merely switched off does not count as a failure, so the notice stays empty.
  EXPECT_EQ(s.notice->text, "");
  // Refused by the device, the panel says so; shown again, the line is clear.
  s.rateUsUrl = "";
  s.RateUs();
  EXPECT_NE(log.find("settings: could not open"), std::string::npos) << log;
  EXPECT_EQ(s.notice->text, SettingsController::kCouldNotOpen);
  s.display();
  EXPECT_EQ(s.notice->text, "");
}

TEST_F(ProfilePanelsTest, StatisticsMarkTheMilestonesReached) {
  settings.SetInt("levelsCompleted", 25);
  settings.SetInt("gamesWin", 15);
  settings.SetInt("gamesFailed", 10);
  openMenu();
  StatsController& st = *StatsController::instance();
  // Read before the panel is displayed, so the slider and the lock pictures must be filled in when
  // the menu starts.
  EXPECT_FLOAT_EQ(st.rewardsSlider->value, 25);
  EXPECT_EQ(st.lockImages[0]->sprite, st.unlockSprite);
  EXPECT_EQ(st.lockImages[1]->sprite, st.unlockSprite);
  // With 25 levels the first two milestones are reached and the third is not, which catches code
  // that simply unlocks them all.
  EXPECT_NE(st.lockImages[2]->sprite, st.unlockSprite);
  EXPECT_EQ(st.lockBGImages[1]->sprite, st.unlockBGSprite);
  st.display();
  EXPECT_EQ(st._levels->text, "25");
  EXPECT_EQ(st.wins->text, "15");
  EXPECT_EQ(st._failed->text, "10");
  st.showRewards(1);
  EXPECT_TRUE(st.rewardsAlerts[1]->activeSelf());
  EXPECT_FALSE(st.rewardsAlerts[0]->activeSelf());
  st.showRewards(7);  // no such milestone: all stay hidden
  for (auto& a : st.rewardsAlerts) EXPECT_FALSE(a->activeSelf());
}

TEST_F(ProfilePanelsTest, ChoosingAModelStoresItAndShowsOnlyItsMarkAndPicture) {
  openMenu();
  ModelSelectionController& m = *ModelSelectionController::instance();
  m.showModel(2);
  EXPECT_EQ(settings.GetInt("selectedModel"), 2);
  // Exactly one mark may be active, so choosing a model must also switch off the mark of the
  // previous choice.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(m.modelsIconImages[i]->activeSelf(), i == 2) << i;
  // The first child of the picture carries the model's first layer; a change in the order of the
  // children breaks this lookup.
  auto* body = m.ModelImageReference->child(0)->GetComponent<engine::Image>();
  EXPECT_EQ(body->sprite, m.models[2].layers[0]);
  m.showModel(9);  // not a model: nothing changes
  EXPECT_EQ(settings.GetInt("selectedModel"), 2);
}

TEST(MenuTextTest, CountersAndDisplayTexts) {
  EXPECT_EQ(MenuText::counter(3, 10), "3/10");
  EXPECT_EQ(MenuText::counter(0, 5), "0/5");
  struct Case {
    std::string raw;
    size_t limit;
    std::string shown;
  };
  // The limit counts characters and includes the ellipsis: "abcdefg" with limit 6 keeps five
  // letters plus the ellipsis, while "abcdef" fits whole. A limit of 0 means no cut. Invalid bytes
  // are replaced one by one, so the three bytes of an overlong sequence give three replacement
  // characters.
  const Case cases[] = {
      {"Mira", 16, "Mira"},
      {"abcdef", 6, "abcdef"},
      {"abcdefg", 6, "abcde\xE2\x80\xA6"},
      {"caf\xC3\xA9", 4, "caf\xC3\xA9"},
      {"a\xff" "b", 0, "a\xEF\xBF\xBD" "b"},
      {"\xC3", 5, "\xEF\xBF\xBD"},
      {"\xE0\x80\x80", 5, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xF0\x9F\x91\x97x", 5, "\xF0\x9F\x91\x97x"},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuText::display(c.raw, c.limit), c.shown) << c.raw;
}

}  // namespace
