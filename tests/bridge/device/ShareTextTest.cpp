// The ranking share text: the share message of the record text with the player's name and
// tower code, every placeholder filled wherever it occurs.
#include <gtest/gtest.h>

#include "bridge/device/ShareMedia.h"
#include "manager/UserDataManager.h"
#include "tests/master/MasterFixture.h"

namespace {

TEST(ShareTextTest, RankingShareFillsEveryPlaceholder) {
    mastertest::installShared("game_text", R"J({
        "txt_tower_new_record_message": {"id": "txt_tower_new_record_message",
            "text_ja": "#tower_name# #ranking#! #tower_name# again, #ranking#. #url_scheme#"},
        "txt_share_message_footer": {"id": "txt_share_message_footer", "text_ja": "by #tower_name# (#tower_code#)"}})J");
    // No user-info record can be stored yet, so the name and tower code are empty.
    EXPECT_EQ(tovra::ShareMedia::getShareTextForRanking("Sky Spire", 3),
              "Sky Spire 3! Sky Spire again, 3. KVARRO://\n\nby  ()");
}

}  // namespace
