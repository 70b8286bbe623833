// tovra::ItemStrengthenItemDialog: strengthens an owned item by fusing other copies of the same
// master item into it. The player picks materials from a strip (the candidates, lowest level
// first); each adds its level (up to the max level) and, to each of the item's two seed
// statuses, one seed plus the material's own seeds of that status (up to 100). The window
// previews level, statuses and seed counts; yes sends the fusion with the materials in
// selection order. With the level at its max and both seed counts at 100 the unchosen cells are
// greyed and ignore taps. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/State.h"

class CircleButton;
class ItemImage;
class Number;

namespace engine {
class Node;
class SlicedSprite;
class Sprite;
}  // namespace engine

namespace vantor {
class FastScrollView;
}

namespace tovra {

class ItemHorizontalListTable;
class MasterItemModel;
class UserItemModel;

class ItemStrengthenItemDialog : public State {
public:
    using ItemPtr = std::shared_ptr<UserItemModel>;
    static constexpr int WINDOW_HEIGHT = 460;
    static constexpr int EVENT_YES = 1;
    static constexpr int EVENT_NO = 2;
    static constexpr int EVENT_TOGGLE = 3;
    static constexpr int EVENT_DETAIL = 4321;
    static constexpr int NUMBER_TAG = 1;
    static constexpr int MAX_TAG = 4;
    static constexpr float PREVIEW_TOP = 264.f;
    // Seed effects play at most this many seeds.
    static constexpr int MAX_SEEDS_PLAYED = 20;

    static ItemStrengthenItemDialog* create(ItemPtr item, std::vector<ItemPtr> candidates, bool isGuardianItem,
                                            std::string guardianId);

    void update(float dt) override;
    // The level number, the MAX label and the preview rows.
    void updateUI();

    int getTargetLevel() const { return targetLevel; }
    int getSeedsBefore(int index) const { return seedsBefore[index]; }
    int getSeedsAfter(int index) const { return seedsAfter[index]; }
    const std::vector<ItemPtr>& getCandidates() const { return candidates; }
    const std::vector<ItemPtr>& getSelection() const { return selection; }
    ItemHorizontalListTable* getStrip() const { return strip; }
    CircleButton* getYesButton() const { return yesButton; }
    CircleButton* getNoButton() const { return noButton; }
    Number* getLevelNumber() const { return number; }
    engine::Sprite* getMaxLabel() const { return maxLabel; }
    engine::Node* getPreviewNode() const { return previewNode; }
    // Levels and seeds a confirm now would play.
    int getLevelsGained() const;
    int getSeedsGained() const;

protected:
    ItemStrengthenItemDialog() = default;
    using State::init;
    virtual bool init(ItemPtr item, std::vector<ItemPtr> candidates, bool isGuardianItem, std::string guardianId);

private:
    void toggle(int value);
    void confirm();
    void openDetail(int value);
    void onAnswer(int status, int levelsGained, int seedsGained);
    void buttonsOut();

    ItemPtr item;
    bool isGuardianItem = false;
    std::string guardianId;
    std::vector<ItemPtr> candidates;
    std::vector<ItemPtr> selection;
    std::shared_ptr<MasterItemModel> master;
    std::string seedKeys[2];  // the item's two seed statuses ("" when it has fewer)
    int level = 1;
    int maxLevel = 1;
    int targetLevel = 1;
    int seedsBefore[2] = {0, 0};
    int seedsAfter[2] = {0, 0};
    engine::SlicedSprite* window = nullptr;  // children
    CircleButton* yesButton = nullptr;
    CircleButton* noButton = nullptr;
    vantor::FastScrollView* scrollView = nullptr;
    ItemHorizontalListTable* strip = nullptr;
    Number* number = nullptr;
    engine::Sprite* maxLabel = nullptr;
    engine::Node* previewNode = nullptr;
    ItemImage* icon = nullptr;
    bool busy = false;
};

}  // namespace tovra
