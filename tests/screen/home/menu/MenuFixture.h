// Fixture of the home menus, options, title and mail dialogs: the dialog world of the sign-in
// dialogs (real player-data store, loopback game server, a running test scene stepping its
// stack) with the menus' texts, and helpers that tap a text menu's row and read the rows.
#pragma once

#include <string>
#include <vector>

#include "app/State.h"
#include "app/TitleScene.h"
#include "model/SortItemModel.h"
#include "platform/engine/EngineTesting.h"
#include "screen/home/GameOptionState.h"
#include "screen/items/TextMenuTable.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "ui/ConfirmDialog.h"
#include "ui/ToggleButton.h"

namespace tovra::menu_test {

using home_test::HomeDialogFixture;

inline void installMenuTexts() {
    mastertest::installShared("game_text", R"({
        "txt_change_name": {"id": "txt_change_name", "text_ja": "Name"},
        "txt_change_face": {"id": "txt_change_face", "text_ja": "Face"},
        "txt_change_cap": {"id": "txt_change_cap", "text_ja": "Cap"},
        "txt_change_title": {"id": "txt_change_title", "text_ja": "Title"},
        "txt_edit": {"id": "txt_edit", "text_ja": "Edit"},
        "txt_clear_user_data": {"id": "txt_clear_user_data", "text_ja": "Clear"},
        "txt_clear_user_data_desc": {"id": "txt_clear_user_data_desc", "text_ja": "Everything goes"},
        "txt_clear_user_data_confirm": {"id": "txt_clear_user_data_confirm", "text_ja": "Really?"},
        "txt_inquiry": {"id": "txt_inquiry", "text_ja": "Help"},
        "txt_title_support": {"id": "txt_title_support", "text_ja": "Support"},
        "txt_other": {"id": "txt_other", "text_ja": "Other"},
        "txt_news": {"id": "txt_news", "text_ja": "News"},
        "txt_option": {"id": "txt_option", "text_ja": "Options"},
        "txt_gem_history": {"id": "txt_gem_history", "text_ja": "Gems"},
        "txt_license": {"id": "txt_license", "text_ja": "Licence"},
        "txt_help": {"id": "txt_help", "text_ja": "Help board"},
        "txt_cache_clear": {"id": "txt_cache_clear", "text_ja": "Cache"},
        "txt_cache_clear_confirm": {"id": "txt_cache_clear_confirm", "text_ja": "Clear the cache?"},
        "txt_60_fps": {"id": "txt_60_fps", "text_ja": "60 fps"},
        "txt_select_language": {"id": "txt_select_language", "text_ja": "Language"},
        "txt_titles": {"id": "txt_titles", "text_ja": "Titles"},
        "txt_title_front_tab": {"id": "txt_title_front_tab", "text_ja": "Front"},
        "txt_title_back_tab": {"id": "txt_title_back_tab", "text_ja": "Back"},
        "txt_title_default_button": {"id": "txt_title_default_button", "text_ja": "None"},
        "txt_received": {"id": "txt_received", "text_ja": "Received"},
        "txt_mail_link_url_label": {"id": "txt_mail_link_url_label", "text_ja": "Open"}})");
}

class MenuFixture : public HomeDialogFixture {
protected:
    void installMaster() override { installMenuTexts(); }

    // The row texts of a menu, top to bottom.
    static std::vector<std::string> rowTexts(TextMenuTable* menu) {
        std::vector<std::string> out;
        for (const auto& row : menu->getModel()) out.push_back(row->getView());
        return out;
    }
    // A tap on the middle of the menu's row `index`.
    static void tapRow(TextMenuTable* menu, int index) {
        engine::Node* cell = menu->getVisibleCell(index);
        ASSERT_NE(cell, nullptr) << "row " << index;
        engine::testing::tap(cell->convertToWorldSpace(engine::Vec2(300, TextMenuTable::ROW_HEIGHT / 2)));
    }
    // Ticks or clears the options' box of `row` by a tap when it shows otherwise.
    static void setBox(GameOptionState* o, int row, bool ticked) {
        ToggleButton* box = o->getToggle(row);
        ASSERT_NE(box, nullptr);
        if (box->getIsToggled() != ticked) tapOn(box);
        ASSERT_EQ(box->getIsToggled(), ticked);
    }
    // Taps the menu's clearing row and answers its question.
    static void answerClearing(TextMenuTable* menu, int row, bool yes) {
        tapRow(menu, row);
        ASSERT_TRUE(pump([] { return currentAs<ConfirmDialog>() != nullptr; }));
        run(1.f);
        if (yes) {
            currentAs<ConfirmDialog>()->yes();
        } else {
            currentAs<ConfirmDialog>()->no();
        }
    }
    // True once the running scene is a new title scene.
    static bool titleRestarted() {
        return dynamic_cast<TitleScene*>(StateManager::getInstance()->getScene()) != nullptr;
    }
};

}  // namespace tovra::menu_test
