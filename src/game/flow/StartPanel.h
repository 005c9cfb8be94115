#pragma once
// The home page of the main menu (page 2): the play button with the
// player's next level and its difficulty, the player's avatar and the side
// buttons, over the journey background the player wears. The play button
// starts the level, or first offers the level challenge when the player's
// level is one.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level_data/DB_LevelChallenge.h"
#include "ui/MenuTabPanel.h"

class PlayButton;

class StartPanel : public MenuTabPanel {
    COMPONENT(, StartPanel)
public:
    // The banner placement of the home page.
    static constexpr const char* kBannerPlacement = "home";
    // Difficulty given only by a level's configuration row.
    static constexpr std::uint8_t kSpecialDifficulty = 3;

    // --- template references ---
    engine::Ref<::PlayButton> btnPlay;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Button> profileButton;
    // The page's side buttons.
    std::vector<engine::Ref<engine::RectTransform>> _listRectBtnLR;
    float _upRectButtonLeftRight = 0.0f;
    // The daily challenge's entry, shown from its unlock level on, with a
    // dot while the mode has something to offer.
    engine::Ref<engine::Button> btnDailyChallenge;
    engine::Ref<engine::GameObject> notiDailyChallenge;
    engine::Ref<engine::Image> _imgJourneyBG;
    // The PvP challenge's entry, shown while the mode is on and unlocked.
    engine::Ref<engine::Button> btnPVPChallenge;

    // Where the side buttons stood when the page was initialised.
    std::vector<glm::vec2> listAnchordRectBtnLR;

    void Initialize(MainScreenUI* screen) override;
    void Active() override;
    void DisposePanel() override {}

    // The play action.
    void PlayButton();
    // The profile button: the profile popup; the avatar is shown again when it closes.
    void OpenProfile();
    void ChangeBackground(const engine::Sprite& sprite);
    // The journey background: shown while the journey runs, with the background worn.
    void SetJourneyBackground();
    void SetAvatar();
    // The test entry of a template's stage button.
    void Stasgee();
    // The daily challenge's calendar.
    void DailyChallenge();
    // Shows the daily button from the mode's unlock level on, its dot while
    // the mode has something to offer.
    void SetDailyChallengeButton();
    void CheckDailyChallenge() {}
    void CheckPVPChallengeUnLock() {}
    // The PvP challenge's main view.
    void PVPGameButton();
    void SetPVPChallengeButton();

    // The difficulty the play button shows for level: the special one when
    // the level's configuration row says so, else the player's level rule.
    static std::uint8_t DifficultyOfLevel(int level);

protected:
    void OnDestroy() override;

private:
    static void Play(const std::string& statePlay);
    engine::EventToken changeBG_ = engine::kNoEventToken;
};
