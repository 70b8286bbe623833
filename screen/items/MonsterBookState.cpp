#include "screen/items/MonsterBookState.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/BookedMonsterModel.h"
#include "model/SortItemModel.h"
#include "model/UserMonsterBooksModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/MonsterBookTable.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/CommonButton.h"
#include "ui/FastScrollView.h"
#include "ui/SortDialog.h"
#include "ui/Window.h"

namespace tovra {

MonsterBookState* MonsterBookState::create() { return engine::twoPhaseCreate(new MonsterBookState()); }

bool MonsterBookState::init() {
    if (!initView(true)) {
        return false;
    }
    sortOptions = {
        SortItemModel::create(MasterGameTextModel::get("txt_sort_number"), SORT_NUMBER, false, true, ""),
        SortItemModel::create(MasterGameTextModel::get("txt_sort_record"), SORT_RECORD, false, true, ""),
    };
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    sortKey = settings->getIntegerForKey(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_KEY, SORT_NUMBER);
    ascending = settings->getIntegerForKey(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_ASC, 1) != 0;

    bookWindow = Window::createFullScreen();
    if (bookWindow == nullptr) {
        return false;
    }
    bookWindow->setPosition(engine::Vec2(320, 455));
    bookWindow->addLine(776);
    bookWindow->addCloseButtonWithBorder(EVENT_CLOSE);
    addChild(bookWindow);
    setWindow(bookWindow);
    if (CommonButton* button = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_triangle.png"), EVENT_SORT)) {
        button->setPosition(engine::Vec2(560, 824));
        button->setColliderSize(engine::Size(250, 50));
        bookWindow->addChild(button);
        button->setTag(TAG_SORT_BUTTON);
    }

    std::vector<Entry> entries;
    for (const auto& record : UserDataManager::getInstance()->getMonsterBooksList(true)) {
        if (auto booked = BookedMonsterModel::create(record->getMasterId(), Converter::toInt(record->getEncounteredAt()))) {
            entries.emplace_back(std::move(booked), !record->getIsRead());
        }
    }
    scrollView = vantor::FastScrollView::create();
    if (scrollView == nullptr) {
        return false;
    }
    scrollView->setAnchorPoint(engine::Vec2(0, 0));
    scrollView->setPosition(engine::Vec2(0, 96));
    scrollView->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, Window::DEFAULT_ITEMLIST_HEIGHT));
    bookWindow->addChild(scrollView);
    grid = MonsterBookTable::create(entries, scrollView->getSceneViewRect(scrollView->getParent()));
    if (grid == nullptr) {
        return false;
    }
    grid->setScroll(scrollView);
    grid->prepare();
    scrollView->getScrollLayer()->addChild(grid);
    sort(sortKey, ascending);

    SE::play("se_open", 0.2f);
    AnimIn(nullptr);
    return true;
}

void MonsterBookState::sort(int key, bool asc) {
    if (key == SORT_NUMBER) {
        grid->sortByAlbumId(asc);
    } else if (key == SORT_RECORD) {
        grid->sortByGet(asc);
    }
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_KEY, key);
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_ASC, asc);
    grid->reload();
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, grid->getContentSize().height));
    scrollView->scrollToTop();
    sortKey = key;
    ascending = asc;
    if (auto* button = dynamic_cast<CommonButton*>(bookWindow->getChildByTag(TAG_SORT_BUTTON))) {
        button->setFlippedY(ascending);
    }
}

void MonsterBookState::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
        case EVENT_CLOSE:
            SE::play("se_close", 0.2f);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_SORT:
            if (SortDialog* dialog = SortDialog::create(sortOptions)) {
                StateManager::getInstance()->pushState(dialog, [this](StateEvent chosen) {
                    if (chosen.event != 0) {
                        sort(chosen.event, chosen.value == 1);
                    }
                });
            }
            break;
        default:
            break;
    }
}

}  // namespace tovra
