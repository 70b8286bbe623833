/*
 * Builds a window with a notice, two choice buttons and a close button, whose event numbers
 * update() turns into navigation. One event is taken per step: it either pushes the chosen screen
 * over this one or animates the window out and pops the state. init() fails without the window or
 * either choice button, while a missing notice or icon is simply left out.
 */
#include "screen/home/MigrationSelectState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/home/InputMigrationCodeState.h"
#include "screen/home/SetMigrationPasswordState.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"

namespace tovra {

const engine::Size MigrationSelectState::ButtonSize(560.f, 80.f);

namespace {
// Makes a new sprite on each call, since a node can have only one parent. Null when the image
// gives no sprite, which createMigrationButton accepts.
engine::Sprite* arrow(float rotation) {
    engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_arrow.png"));
    if (sprite == nullptr) return nullptr;
    sprite->setScale(0.3f);
    sprite->setRotation(rotation);
    return sprite;
}
}  // namespace

MigrationSelectState* MigrationSelectState::create() { return engine::twoPhaseCreate(new MigrationSelectState()); }

MessageButton* MigrationSelectState::createMigrationButton(engine::Sprite* arrow, const std::string& text, int event) {
    MessageButton* button = MessageButton::create(text, event, ButtonSize);
    if (button == nullptr) return nullptr;
    if (engine::Sprite* phone = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/icon_phone.png"))) {
        // Offsets count from the button's middle: at a width of 560 the phone sits at -280 + 50 =
        // -230 and the arrow at -280 + 90 = -190. Both keep their distance from the left edge if
        // ButtonSize changes.
        phone->setPosition(-ButtonSize.width / 2.f + 50.f, 0.f);
        button->addChild(phone);
    }
    if (arrow != nullptr) {
        arrow->setPosition(-ButtonSize.width / 2.f + 90.f, 0.f);
        button->addChild(arrow);
    }
    return button;
}

bool MigrationSelectState::init() {
    if (!State::init()) return false;
    window_ = Window::create(engine::Size(612.f, 480.f));
    if (window_ == nullptr) return false;
    window_->setPosition(320.f, 480.f);
    if (DefaultLabel* notice = DefaultLabel::create(MasterGameTextModel::get("txt_notice_migration"), 28.f)) {
        notice->setColor(ColorCode::TEXT);
        notice->setDimensions(560.f, 100.f);
        notice->setAlignment(engine::TextHAlignment::Left);
        notice->setPosition(306.f, 400.f);
        window_->addChild(notice);
    }
    // One image serves both buttons: 270 and 90 degrees are half a turn apart, so the arrows point
    // opposite ways.
    MessageButton* import = createMigrationButton(arrow(270.f), MasterGameTextModel::get("txt_import_data"), EVENT_IMPORT);
    MessageButton* exportButton =
        createMigrationButton(arrow(90.f), MasterGameTextModel::get("txt_export_data"), EVENT_EXPORT);
    if (import == nullptr || exportButton == nullptr) return false;
    import->setPosition(306.f, 300.f);
    import->setTag(IMPORT_TAG);
    window_->addChild(import);
    exportButton->setPosition(306.f, 200.f);
    exportButton->setTag(EXPORT_TAG);
    window_->addChild(exportButton);
    window_->addCloseButton(EVENT_CLOSE);
    addChild(window_);
    setWindow(window_);
    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void MigrationSelectState::update(float dt) {
    State::update(dt);
    switch (popEvent().event) {
        case EVENT_EXPORT:
            if (SetMigrationPasswordState* next = SetMigrationPasswordState::create())
                StateManager::getInstance()->pushState(next, nullptr);
            break;
        case EVENT_IMPORT:
            if (InputMigrationCodeState* next = InputMigrationCodeState::create())
                StateManager::getInstance()->pushState(next, nullptr);
            break;
        case EVENT_CLOSE:
            // Further close taps during the closing animation end here, so popState() runs once
            // and does not also take the state below.
            if (closing_) break;
            closing_ = true;
            SE::play("se_close", 0.2f);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        default:
            break;
    }
}

}  // namespace tovra
