/*
 * Extends the yes/no dialog with a figure of the bookmarked player and turns the two buttons into
 * one closing path. The init method looks the player up once for both the name and the figure; yes
 * and no then both run close, which plays the exit animations and leaves the answer for the state
 * below.
 */
#include "screen/social/AvatarUnbookmarkDialog.h"

#include "Classes/Util/TemplateModel.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CircleButton.h"
#include "ui/Dialog.h"
#include "view/Avatar.h"

namespace tovra {

AvatarUnbookmarkDialog* AvatarUnbookmarkDialog::create(const std::string& userId) {
    return engine::twoPhaseCreate(new AvatarUnbookmarkDialog(),
                                  [&](AvatarUnbookmarkDialog* d) { return d->init(userId); });
}

std::string AvatarUnbookmarkDialog::getDialogMessage(const std::string& name) {
    auto text = TemplateModel::create(MasterGameTextModel::get("txt_unbookmark"));
    text->assign("#1#", name);
    return text->toString();
}

bool AvatarUnbookmarkDialog::init(const std::string& userId) {
    userId_ = userId;
    // A player missing from the bookmarks is tolerated: the question gets an empty name and the
    // figure a default model.
    std::shared_ptr<PlayerModel> player = UserDataManager::getInstance()->getBookmarkPlayer(userId);
    if (!YesNoDialog::init(true, getDialogMessage(player ? player->getName() : ""), true, GRAVITY_DEFAULT)) {
        return false;
    }
    for (engine::Node* n : {static_cast<engine::Node*>(dialog), static_cast<engine::Node*>(yesButton),
                            static_cast<engine::Node*>(noButton)}) {
        // Frame and buttons all move down by the same 100, which keeps their layout while making
        // room for the figure.
        if (n != nullptr) n->setPositionY(n->getPositionY() - 100.f);
    }
    if (Avatar* figure = Avatar::create()) {
        figure->showShadow(false);
        figure->setModel(player ? player : PlayerModel::createWithInit(), false);
        figure->setTag(TAG_FIGURE);
        figure->setScale(1.f);
        figure->setPosition(320.f, 580.f);
        figure->setState(3, false);
        addChild(figure);
    }
    AnimIn({});
    return true;
}

void AvatarUnbookmarkDialog::close(bool remove) {
    // A second tap during the exit animation stops here; otherwise popState would run twice and
    // take another state with it.
    if (closing_) return;
    closing_ = true;
    if (auto* figure = dynamic_cast<Avatar*>(getChildByTag(TAG_FIGURE))) figure->animOut();
    if (yesButton != nullptr) yesButton->animOut();
    if (noButton != nullptr) noButton->animOut();
    // The answer is set only when the animation has ended, right before the pop.
    AnimOut([this, remove] {
        if (remove) {
            setEvent(EVENT_REMOVE, 0);
        } else {
            clearEvent();
        }
        StateManager::getInstance()->popState();
    });
}

void AvatarUnbookmarkDialog::yes() { close(true); }

void AvatarUnbookmarkDialog::no() { close(false); }

}  // namespace tovra
