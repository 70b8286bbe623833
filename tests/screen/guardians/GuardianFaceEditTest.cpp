// The guardian face chooser against the loopback game server: the strip with and without the
// own picture and how its cells map to faces, confirming an unchanged face (nothing sent),
// the own picture sent as preset 0, a refused change keeping the dialog, and an id beyond 32
// bits that is never sent.
#include <gtest/gtest.h>

#include <string>

#include "model/GuardianInfoModel.h"
#include "platform/engine/RefCounted.h"
#include "ui/FastScrollView.h"
#include "screen/guardians/GuardianFaceEditDialog.h"
#include "screen/items/FaceEditHorizontalListTable.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "tests/support/Taps.h"

namespace equipment_test {
namespace {

using tovra::GuardianFaceEditDialog;

class GuardianFaceEditTest : public EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        giveSamplePlayer();
        server.clearRequests();
    }
    // A type-1 guardian wearing `worn`, its own face `original`.
    static std::shared_ptr<tovra::GuardianInfoModel> guardian(const std::string& id, const std::string& worn,
                                                               const std::string& original) {
        applyBlocks({block("user_guardian_infos",
                           {"{\"id\":\"i" + id + "\",\"guardian_id\":\"" + id + "\",\"name\":\"G\",\"guardian_type\":1," +
                            "\"face_image_name\":\"" + worn + "\",\"original_face_image_name\":\"" + original + "\"}"})});
        return m()->getGuardianInfo(id);
    }
    static GuardianFaceEditDialog* open(const std::shared_ptr<tovra::GuardianInfoModel>& info) {
        GuardianFaceEditDialog* dialog = GuardianFaceEditDialog::createDialog(info);
        EXPECT_NE(dialog, nullptr);
        push(dialog);
        settle(60);
        return dialog;
    }
    static void pick(GuardianFaceEditDialog* dialog, int cell) {
        dialog->getStrip()->getOnTouchCallback()(nullptr, cell);
        settle(2);
    }
    static void confirm(GuardianFaceEditDialog* dialog) {
        ASSERT_TRUE(test_support::tap(dialog, GuardianFaceEditDialog::EVENT_OK));
        settle(2);
    }
};

TEST_F(GuardianFaceEditTest, StripsWithAndWithoutTheOwnPicture) {
    // No picture of its own: cell 0 is preset face 1, and the starting face again sends nothing.
    GuardianFaceEditDialog* plain = open(guardian("61", "preset://face_image/4", ""));
    EXPECT_FALSE(plain->hasOwnPicture());
    EXPECT_EQ(plain->getStrip()->getType(), tovra::FaceEditHorizontalListTable::FACE_EDIT_GUARDIAN);
    EXPECT_EQ(plain->getStartingFaceId(), 4);
    pick(plain, 0);
    EXPECT_EQ(plain->getChosenFaceId(), 1);
    pick(plain, 3);
    EXPECT_EQ(plain->getChosenFaceId(), 4);
    confirm(plain);
    settle(60);
    EXPECT_NE(current(), plain) << "an unchanged face closes";
    EXPECT_TRUE(bodiesOf("guardian/face/change").empty());

    // Wearing its own picture: cell 0 is the picture, cell i preset face i.
    GuardianFaceEditDialog* own = open(guardian("62", "faces/62.png", "faces/62.png"));
    EXPECT_TRUE(own->hasOwnPicture());
    EXPECT_EQ(own->getStrip()->getType(), tovra::FaceEditHorizontalListTable::FACE_EDIT_GUARDIAN_UPLOADED);
    EXPECT_EQ(own->getStrip()->getUploadFacePath(), "faces/62.png");
    EXPECT_EQ(own->getStartingFaceId(), 0);
    pick(own, 2);
    EXPECT_EQ(own->getChosenFaceId(), 2);
    pick(own, 0);
    EXPECT_EQ(own->getChosenFaceId(), 0);
    confirm(own);
    settle(60);
    EXPECT_NE(current(), own);
    EXPECT_TRUE(bodiesOf("guardian/face/change").empty());
}

TEST_F(GuardianFaceEditTest, TheOwnPictureIsPresetZeroAndARefusalKeepsTheDialog) {
    GuardianFaceEditDialog* dialog = open(guardian("63", "preset://face_image/2", "faces/63.png"));
    pick(dialog, 0);
    server.queueAnswer("guardian/face/change", Answer::errorList("4001"));
    confirm(dialog);
    closeErrorDialog();
    pump([&] { return !dialog->isRequesting(); });
    settle(30);
    EXPECT_EQ(current(), dialog) << "a refused change leaves the dialog open";
    server.queueAnswer("guardian/face/change", Answer::json("{}"));
    confirm(dialog);
    pump([&] { return current() != dialog; });
    EXPECT_NE(current(), dialog);
    const auto bodies = bodiesOf("guardian/face/change");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1], sorted(R"({"guardian_id":63,"preset_id":0})"));

    // An id past 32 bits goes whole, as the request layer writes 64-bit ids.
    GuardianFaceEditDialog* huge = open(guardian(kLongId, "preset://face_image/2", ""));
    pick(huge, 5);
    server.queueAnswer("guardian/face/change", Answer::json("{}"));
    confirm(huge);
    pump([&] { return current() != huge; });
    EXPECT_NE(current(), huge);
    const auto all = bodiesOf("guardian/face/change");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2], sorted(std::string("{\"guardian_id\":") + kLongId + ",\"preset_id\":6}"));
}

TEST_F(GuardianFaceEditTest, LeavingUnchangedFadesTheStripWithTheWindowAndAChangeAfterIt) {
    // Cancel, and a confirm of the face worn at opening: the strip is gone while the window
    // still shrinks. A sent change: the strip stays until the window has gone.
    const struct {
        const char* what;
        int event;
        bool change;
        bool stripGoneDuringExit;
    } cases[] = {
        {"cancel", GuardianFaceEditDialog::EVENT_CANCEL, false, true},
        {"confirm unchanged", GuardianFaceEditDialog::EVENT_OK, false, true},
        {"confirm a change", GuardianFaceEditDialog::EVENT_OK, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Weak<GuardianFaceEditDialog> dialog(open(guardian("64", "preset://face_image/3", "")));
        ASSERT_NE(dialog.get(), nullptr);
        if (c.change) {
            pick(dialog.get(), 0);
            server.queueAnswer("guardian/face/change", Answer::json("{}"));
        }
        ASSERT_TRUE(test_support::tap(dialog.get(), c.event));
        pump([&] { return dialog && dialog->isAnimating(); });
        ASSERT_TRUE(dialog && dialog->isAnimating()) << "the exit runs";
        settle(5);  // 0.08 s of the 0.2 s exit
        ASSERT_NE(dialog.get(), nullptr);
        EXPECT_TRUE(dialog->isAnimating());
        EXPECT_EQ(dialog->getStripView()->getOpacity() == 0, c.stripGoneDuringExit);
        settle(30);
        EXPECT_EQ(dialog.get(), nullptr);
    }
}

}  // namespace
}  // namespace equipment_test
