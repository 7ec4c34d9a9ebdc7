#pragma once
// The result dialog of a level, in its won form ("layer_win.csb": stars, counted score, coins, the
// piggy bank, share) or its failed form ("layer_you_failed.csb": score and cards against the goal).
// The result itself is settled in the profile as the dialog opens (level_result.h); the dialog shows
// it and leads on to the level map. It is never closed back into the level.

#include <array>
#include <optional>
#include <string>

#include "common/ui/dialog.h"
#include "common/ui/scene_windows.h"
#include "engine/ui/sprite3d.h"
#include "table/level_result.h"

class ClearLayer : public engine::Node {
  public:
    // One of the two forms: a dialog of its own, so that the scene counts it as a window and the
    // scenario runner reads its name ("win", "failed").
    class Form : public ui::Dialog {
      public:
        bool init(const std::string& sceneFile, std::string windowName, ClearLayer* owner);
        std::string windowName() const override { return windowName_; }
        void loadText() override;
        using ui::Dialog::close;
        using ui::Dialog::find;
        using ui::Dialog::open;
        using ui::Dialog::setRowText;
        using ui::Dialog::setRowTextInBox;
        using ui::Dialog::timeline;
        using ui::Dialog::wireButton;

      private:
        std::string windowName_;
        ClearLayer* owner_ = nullptr;
    };

    // Both forms are built hidden under this node and counted by `windows`.
    static engine::RefPtr<ClearLayer> create(int level, ui::SceneWindows& windows);
    bool init(int level, ui::SceneWindows& windows);
    ~ClearLayer() override;

    // Settles the outcome and opens the form it calls for. Once only: a level has one result.
    void show(const LevelOutcome& outcome);
    void hide();
    bool isShown() const;
    // The result's stars once the dialog has opened.
    std::optional<int> shownStars() const;
    const LevelResult& result() const { return result_; }

    void updateEaseScore(float dt);
    void updateEaseShowGold(float dt);
    void onEaseShowMoney();
    void addShareCoins();
    void loadText(Form& form);

    void onBtnRetryTouch();
    void onBtnNextTouch();
    void onBtnShareTouch();
    void onBtnWinCloseTouch();
    void onBtnCloseTouch();
    void onBtnGoldAddTouch();

  private:
    using engine::Node::init;

    bool buildForms(ui::SceneWindows& windows);
    void wireButtons();
    void addCoins();
    void showWon();
    void showFailed();
    void placeScore(bool piggyBankOpen);
    void showShareBadge();
    void revealStar(int star);
    void dropCoin(const PiggyDeposit& deposit, bool last);
    void landCoin(const PiggyDeposit& deposit, bool last, engine::Sprite3D* coin);
    void leaveFor(int entryLevel, bool afterWinClose);
    engine::Node* won(const std::string& path) const { return win_ ? win_->find(path) : nullptr; }
    engine::Node* failed(const std::string& path) const { return failed_ ? failed_->find(path) : nullptr; }
    void setWonText(const std::string& path, const std::string& text) const;
    void setFailedText(const std::string& path, const std::string& text) const;

    int level_ = 1;
    Form* win_ = nullptr;
    Form* failed_ = nullptr;
    std::array<engine::Sprite3D*, 3> coins_{};
    LevelOutcome outcome_;
    LevelResult result_;
    bool settled_ = false;
    bool leaving_ = false;
    int shownScore_ = 0;
    int scoreStep_ = 0;
    int shownGold_ = 0;
    int goldTarget_ = 0;
    bool goldAnimating_ = false;
};
