#include "screen/items/MonsterBookState.h"

#include "Classes/Util/Converter.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/BookedMonsterModel.h"
#include "model/SortItemModel.h"
#include "model/UserMonsterBooksModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/MonsterBookTable.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

MonsterBookState* MonsterBookState::create() { return engine::twoPhaseCreate(new MonsterBookState()); }

bool MonsterBookState::init() {
    if (!initView(true)) {
        return false;
    }
    sortOptions = {
        BookScreenFrame::sortOption("txt_sort_number", SORT_NUMBER),
        BookScreenFrame::sortOption("txt_sort_record", SORT_RECORD),
    };
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    sortKey = settings->getIntegerForKey(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_KEY, SORT_NUMBER);
    ascending = settings->getIntegerForKey(UserDefaultKeys::KEY_MONSTER_BOOK_SORT_ASC, 1) != 0;

    bookWindow = BookScreenFrame::createWindow(this, EVENT_CLOSE, EVENT_SORT);
    if (bookWindow == nullptr) {
        return false;
    }

    std::vector<Entry> entries;
    for (const auto& record : UserDataManager::getInstance()->getMonsterBooksList(true)) {
        if (auto booked = BookedMonsterModel::create(record->getMasterId(), Converter::toInt(record->getEncounteredAt()))) {
            entries.emplace_back(std::move(booked), !record->getIsRead());
        }
    }
    scrollView = BookScreenFrame::createScrollView(bookWindow);
    if (scrollView == nullptr) {
        return false;
    }
    grid = MonsterBookTable::create(entries, scrollView->getSceneViewRect(scrollView->getParent()));
    if (grid == nullptr) {
        return false;
    }
    BookScreenFrame::attach(grid, scrollView);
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
    BookScreenFrame::redraw(grid, scrollView);
    sortKey = key;
    ascending = asc;
    BookScreenFrame::showDirection(bookWindow, ascending);
}

void MonsterBookState::update(float dt) {
    (void)dt;
    switch (popEvent().event) {
        case EVENT_CLOSE:
            SE::play("se_close", 0.2f);
            AnimOut([] { StateManager::getInstance()->popState(); });
            break;
        case EVENT_SORT:
            BookScreenFrame::openSortDialog(sortOptions, [this](int key, bool asc) { sort(key, asc); });
            break;
        default:
            break;
    }
}

}  // namespace tovra
