/*
 * Shows an obtained item in a popup: picture and stars on top, a window with its name and where it
 * went below. The create forms all lead to init, which builds the parts in order, fills the window
 * through addTexts and starts the in animations. Afterwards update handles taps, the skip button
 * and the detail button, while yes and no carry the answer to an over limit question. These ways
 * out meet in close, which animates the parts away and then pops the state.
 */
#include "screen/items/ItemGetDialog.h"

#include <cstdio>

#include "Classes/Util/Animation/AnimationFactory.h"
#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemDetailDialog.h"
#include "ui/AppealPanel.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/Dialog.h"
#include "ui/ItemImage.h"
#include "ui/MessageButton.h"
#include "ui/RarityPanel.h"
#include "ui/ScreenButton.h"
#include "view/CommonEffect.h"
#include "view/ShineEffect.h"
#include "view/TwinkleEffect.h"

namespace tovra {

namespace {

namespace act = engine::act;

std::string text(const char* key) { return MasterGameTextModel::get(key); }

// Fetches the text for key and puts value in place of its #1# mark: "Got #1#!" with "Keyx2"
// becomes "Got Keyx2!".
std::string filled(const char* key, const std::string& value) {
    auto model = TemplateModel::create(text(key));
    model->assign("#1#", value);
    return model->toString();
}

// Relative to windowNode, not to the screen. The skill mark and the new label add 140 to it, so
// they keep their place on the body if it is moved.
constexpr float BODY_Y = -185.f;

}  // namespace

// Passes 0 as the owned id, so the detail button stays hidden in this form.
ItemGetDialog* ItemGetDialog::create(int id, int level, bool over, Type type, bool withShine, bool force, int count) {
    return create(id, level, over, type, withShine, "", force, count, 0);
}

ItemGetDialog* ItemGetDialog::create(int id, int level, bool over, Type type, bool withShine, const std::string& words,
                                     bool force, int count, std::int64_t owned) {
    return engine::twoPhaseCreate(new ItemGetDialog(), [&](ItemGetDialog* d) {
        return d->init(id, level, over, type, withShine, words, force, count, owned);
    });
}

// The words end up in the map sentence of addTexts, which is reached for TYPE_TREASURE without
// over limit; the other cases ignore them.
ItemGetDialog* ItemGetDialog::createMap(bool over, Type type, const std::string& words) {
    return create(MAP_ITEM_ID, 1, over, type, false, words, false, 1, 0);
}

// Fails only when the base dialog or the window body cannot be made. The picture, stars, panels,
// effects and buttons are optional: each is checked for null here, and close checks its members
// again.
bool ItemGetDialog::init(int id, int level, bool over, Type type, bool withShine, const std::string& words, bool force,
                         int count, std::int64_t owned) {
    if (!initDialog(true)) {
        return false;
    }
    itemId = id;
    overLimit = over;
    forceNewLabel = force;
    userItemId = owned;
    // Shifts the picture, stars, window and answer buttons together, so a new part placed directly
    // on this dialog needs base in its y as well.
    baseOffset = overLimit ? OVER_LIMIT_OFFSET : 0;
    const float base = static_cast<float>(baseOffset);

    master = MasterItemModel::create(id);
    master->setLevel(level);
    // Needs both one of these three types and a rarity of 4 or more. It is passed to the picture's
    // in animation and later decides on the twinkle and the element shine.
    sparkle = (type == TYPE_SHOP || type == TYPE_SEQUENCE || type == TYPE_COIN_BARREL) && master->getRarity() >= 4;

    dialog = Dialog::create(!overLimit);
    if (dialog == nullptr) {
        return false;
    }
    dialog->setTag(TAG_BODY);
    dialog->setPosition(engine::Vec2(0, BODY_Y));

    const engine::Vec2 picturePosition(320, base + 600);
    picture = ItemImage::create(id);
    if (picture != nullptr) {
        picture->setPosition(picturePosition);
        picture->setScale(0.f);
        picture->animIn(8.f, sparkle);
        addChild(picture, 1, TAG_PICTURE);
    }
    stars = RarityPanel::create(master->getRarity(), RarityPanel::CENTER);
    if (stars != nullptr) {
        stars->setScale(1.7f);
        stars->setPosition(engine::Vec2(320, base + 790));
        stars->animPlay();
        addChild(stars, 1, TAG_STARS);
    }

    // Runs before the window height is read for the answer buttons, so that the height is taken
    // from the filled body.
    addTexts(type, words, count);

    windowNode = engine::Node::create();
    windowNode->setPosition(engine::Vec2(320, base + 455));
    windowNode->addChild(dialog);
    addChild(windowNode);
    setWindow(windowNode);

    // The buttons get the y of the body in this dialog's coordinates: windowNode at base + 455
    // plus the body's -185 gives base + 270. Change one of these and the other places must follow.
    if (overLimit && (type == TYPE_TICKET_LIMIT || type == TYPE_TREASURE)) {
        const float height = dialog->getWindowSize().height;
        createYesButton(true, base + 455 + BODY_Y, height);
        createNoButton(true, base + 455 + BODY_Y, height);
    }
    if (withShine) {
        if (ShineEffect* shine = ShineEffect::create(1)) {
            shine->setPosition(picturePosition);
            addChild(shine, 100, TAG_SHINE);
        }
    }
    // A skill wins over the other two checks. With skill 0 and blood attack skill 5 the unskilled
    // icon is used; with all three ids below 1 there is no mark.
    const char* mark = nullptr;
    if (master->getSkill() >= 1) {
        mark = "image/ui/icon_skill.png";
    } else if (master->getConditionDefenseGroupId() >= 1 || master->getBloodAttackSkillId() >= 1) {
        mark = "image/ui/icon_unskilled.png";
    }
    if (mark != nullptr) {
        engine::Sprite* icon = engine::Sprite::create(AssetPathLookup::getAssetPath(mark));
        icon->setPosition(engine::Vec2(-290, BODY_Y + 140));
        windowNode->addChild(icon, 11, TAG_SKILL_MARK);
    }
    // Special items (keys, maps, tickets, materials) never carry the new label.
    const bool isNew = forceNewLabel || !UserDataManager::getInstance()->isRegisterdItemBooks(id);
    // forceNewLabel only skips the lookup in the item books; it does not get a special item past
    // this check.
    if (isNew && !MasterItemModel::isSpecialItem(id)) {
        engine::Sprite* label = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/label_new.png"));
        label->setPosition(engine::Vec2(200, BODY_Y + 140));
        label->setScale(0.f);
        windowNode->addChild(label, 11, TAG_NEW_LABEL);
        runAction(AnimationFactory::boundLabel(label));
    }
    SE::play("se_open", 0.2f);
    if (type == TYPE_COIN_BARREL) {
        SE::play("se_treasure", 0.5f);
    }
    // Over limit there is no catcher, so a tap beside the buttons cannot close the question
    // unanswered.
    if (!overLimit) {
        if (ScreenButton* catcher = ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT,
                                                         EVENT_TAP, 0)) {
            windowNode->addChild(catcher, 99, TAG_TAP_CATCHER);
        }
    }
    // Sits at z 100, above the tap catcher at 99. The anchor makes x 215 the button's right edge,
    // which is 535 on the dialog as windowNode stands at 320.
    if (type == TYPE_SEQUENCE) {
        if (MessageButton* skip = MessageButton::create("SKIP", EVENT_SKIP, engine::Size(170, 56))) {
            skip->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            skip->setPosition(engine::Vec2(215, -360));
            windowNode->addChild(skip, 100, TAG_SKIP);
        }
    }
    AnimIn(nullptr);

    if (sparkle && picture != nullptr) {
        if (TwinkleEffect* twinkle = TwinkleEffect::create()) {
            // The twinkles keep to 85% of the picture's size, so a width of 200 gives 170. As a
            // child of the picture the effect moves and scales with it, whereas the shine below
            // belongs to the dialog and fades itself out after its turn.
            const engine::Size size = picture->getContentSize();
            twinkle->reset(static_cast<int>(size.width * 0.85f), static_cast<int>(size.height * 0.85f), 3, 0.125f, 0.4f);
            picture->addChild(twinkle);
            twinkle->play();
        }
        if (CommonEffect* shine = CommonEffect::create(CommonEffect::ELEMENT_SHINE_ID, false)) {
            shine->setScale(1.5f);
            shine->setPosition(picturePosition);
            addChild(shine, 1, TAG_ELEMENT_SHINE);
            shine->play(nullptr);
            runAction(act::sequence({Between::to(shine, "+rotate:60", 0.5f, 12), Between::to(shine, "alpha:0", 0.5f, 31)}));
        }
    }

    // Built even without an owned item and merely hidden, so close can shrink it in either case.
    // It starts at scale 0 and pops up to full size in 0.3 seconds.
    detailButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_detail.png"), EVENT_DETAIL);
    if (detailButton != nullptr) {
        detailButton->setPosition(picturePosition + engine::Vec2(140, 120));
        detailButton->setScale(0.f);
        detailButton->setVisible(userItemId >= 1);
        addChild(detailButton, 2, TAG_DETAIL);
        detailButton->runAction(act::ease(engine::EaseKind::BackOut, act::scaleTo(0.3f, 1.f)));
    }
    return true;
}

// The panel's height is handed over with it so the body can reserve the room. Without a panel the
// name still stands.
void ItemGetDialog::addNameAndAppeal(const std::string& name) {
    dialog->addText(name, master);
    if (AppealPanel* panel = AppealPanel::create(28, baseOffset + 500, false)) {
        panel->setModel(master);
        dialog->addNode(panel, panel->getHeight());
    }
}

// Needs dialog and master to be set. A count of 3 turns the name into "Namex3", while 1 or less
// leaves it bare; the buffer holds the largest int with room to spare.
void ItemGetDialog::addTexts(Type type, const std::string& words, int count) {
    std::string name = master->getName();
    if (count >= 2) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "x%d", count);
        name += buffer;
    }
    switch (type) {
        // Over limit is tested first, so a map that does not fit gets the over limit text and not
        // the map sentence.
        case TYPE_TREASURE:
            if (overLimit) {
                addNameAndAppeal(name);
                dialog->addText(text("txt_item_over"));
            } else if (itemId == MAP_ITEM_ID) {
                dialog->addText(filled("txt_itembox_get_map", words));
            } else {
                addNameAndAppeal(name);
                dialog->addText(text("txt_into_inventory"));
            }
            break;
        case TYPE_NONE:
        case TYPE_SHOP:
        case TYPE_SEQUENCE:
            // A ticket has its name inside the sentence and gets neither a name row nor an appeal
            // panel.
            if (MasterItemModel::isTicket(itemId)) {
                dialog->addText(filled("txt_into_get", name) + text("txt_into_ticket"));
            } else {
                addNameAndAppeal(name);
                if (MasterItemModel::isHeaddress(itemId)) {
                    dialog->addText(text("txt_into_headdress"));
                } else if (!MasterItemModel::isMaterial(itemId)) {
                    dialog->addText(text("txt_into_itembox"));
                } else {
                    dialog->addText(text("txt_to_material_box"));
                }
            }
            break;
        // The name is part of the created sentence here, so addNameAndAppeal would show it twice.
        case TYPE_RECIPE:
            dialog->addText(filled("txt_created", name));
            if (AppealPanel* panel = AppealPanel::create(28, baseOffset + 500, false)) {
                panel->setModel(master);
                dialog->addNode(panel, panel->getHeight());
            }
            dialog->addText(text("txt_info_itembox"));
            break;
        case TYPE_COIN_BARREL:
            addNameAndAppeal(name);
            dialog->addText(text("txt_into_itembox"));
            dialog->addText(text("txt_coinbarrel_item_detail_dialog_txt"), ColorCode::YELLOW);
            break;
        case TYPE_TICKET_LIMIT:
            if (overLimit) {
                addNameAndAppeal(name);
                dialog->addText(text("txt_ticket_limit_over"), ColorCode::RED);
            }
            break;
        case TYPE_DROP:
            addNameAndAppeal(name);
            dialog->addText(text("txt_drop_item_into_item_box"));
            break;
        default:
            break;  // an unknown type: the picture and the stars alone
    }
}

void ItemGetDialog::update(float dt) {
    YesNoDialog::update(dt);
    // One event is taken per call, after the base class has had its update.
    const StateEvent pending = popEvent();
    switch (pending.event) {
        case EVENT_TAP:
        case EVENT_SKIP:
            // Skip is reported to the opener, whereas a plain tap passes 0 and closes without
            // setting an event.
            close(pending.event == EVENT_SKIP ? EVENT_SKIP : 0, false);
            break;
        case EVENT_DETAIL: {
            // The item may have gone since it was obtained (sold, used): then nothing opens.
            const auto owned = UserDataManager::getInstance()->getUserItem(std::to_string(userItemId));
            if (!owned) {
                break;
            }
            // The detail dialog is pushed on top without a callback, so this popup stays open
            // beneath it. Nothing is pushed when the item has no master row.
            if (ItemDetailDialog* detail = ItemDetailDialog::create(owned)) {
                StateManager::getInstance()->pushState(detail, nullptr);
            }
            break;
        }
        default:
            break;
    }
}

void ItemGetDialog::yes() { close(EVENT_YES, true); }

void ItemGetDialog::no() { close(EVENT_NO, true); }

// Starts the out animations of the single parts beside the window's own. Pass withAnswerButtons
// when the yes and no buttons should leave too; they are null unless init made them.
void ItemGetDialog::close(int closingEvent, bool withAnswerButtons) {
    if (picture != nullptr) {
        picture->animOut();
    }
    if (withAnswerButtons) {
        if (yesButton != nullptr) yesButton->animOut();
        if (noButton != nullptr) noButton->animOut();
    }
    if (detailButton != nullptr) {
        detailButton->runAction(act::ease(engine::EaseKind::BackOut, act::scaleTo(0.2f, 0.f)));
    }
    if (stars != nullptr) {
        stars->runAction(Between::to(stars, "scale:0", 0.2f, 12));
    }
    // The pop waits in the callback of AnimOut, so the parts have time to leave. The event is set
    // before popState, while this state is still the one being closed.
    AnimOut([this, closingEvent] {
        if (closingEvent != 0) {
            setEvent(closingEvent, 0);
        }
        StateManager::getInstance()->popState();
    });
}

}  // namespace tovra
