/*
 * Plays the ending as a numbered sequence of phases: the last battle, the ascension, the staff
 * roll, the closing pictures, then the end of the run and the return to the title. update counts
 * the time spent in a phase and calls runPhase once the wait for it has passed. Phases that depend
 * on an animation, a dialog or the server park in PHASE_WAIT_CALLBACK until a callback moves them
 * on. Scene nodes are found again by tag, and callbacks hold weak references, since they may
 * outlive the state.
 */
#include "screen/dungeon/EndingState.h"

#include <cmath>

#include "app/BGM.h"
#include "app/Config.h"
#include "app/EndingScene.h"
#include "app/RandomManager.h"
#include "app/SE.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterStaffRollModel.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/BlendFunc.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonScene.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/ItemImage.h"
#include "ui/MessageButton.h"
#include "ui/QuestDialog.h"
#include "view/Avatar.h"
#include "view/DeadEffect.h"
#include "view/Enemy.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

namespace act = engine::act;

namespace {

// The ending scene makes its root through this factory; linking this file installs it.
const bool kInstalled = [] {
    EndingState::installInEndingScene();
    return true;
}();

constexpr float kRiseSeconds = 6.01f;
constexpr float kRiseRate = 0.7f;

// A picture that cannot be loaded becomes an empty sprite, so the callers place and animate the
// result without a null check.
engine::Sprite* picture(const std::string& path) {
    engine::Sprite* sprite = engine::Sprite::create(AssetPathLookup::getAssetPath(path));
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

void EndingState::installInEndingScene() {
    EndingScene::setRootFactory([](std::vector<std::shared_ptr<PlayerModel>> party, int bossId, bool seenBefore,
                                   int startPhase, bool endRequest) -> State* {
        return EndingState::create(std::move(party), bossId, seenBefore, startPhase, endRequest);
    });
}

EndingState* EndingState::create(std::vector<std::shared_ptr<PlayerModel>> party, int bossId, bool seenBefore,
                                 PHASE_MAIN startPhase, bool endRequest) {
    (void)kInstalled;
    return engine::twoPhaseCreate(new EndingState(), [&](EndingState* s) {
        return s->init(std::move(party), bossId, seenBefore, startPhase, endRequest);
    });
}

bool EndingState::init(std::vector<std::shared_ptr<PlayerModel>> p, int boss, bool seen, PHASE_MAIN start,
                       bool end) {
    if (!initView(false)) return false;
    // phase indexes the waits table in update, so a start value outside 0 to PHASE_COUNT - 1 falls
    // back to 0 before it is stored.
    if (start < 0 || start >= PHASE_COUNT) start = 0;
    startPhase = start;
    phase = start;
    party = std::move(p);
    bossId = boss;
    endRequest = end;
    seenBefore = seen;
    for (auto& row : MasterStaffRollModel::getAll()) staffNames.push_back(StaffRollName{false, nullptr, row});
    staffRollState = 0;
    nextIndex = 0;
    cloudRollOn = false;
    bgmState = 0;
    bgmTimer = 0.f;

    // Figures are made just for a start at phase 0, and for three members at most. The first gets
    // tag 13 and starts below the screen at y = -300, from where rise brings it up. Its z of 7
    // puts it in front of the dark layer at z 5, while the two companions at z 4 are covered by
    // it.
    if (start == 0 && !party.empty()) {
        const struct {
            engine::Vec2 at;
            int z;
            int tag;
        } places[] = {{{320.f, -300.f}, 7, 13}, {{90.f, 130.f}, 4, 9}, {{550.f, 130.f}, 4, 10}};
        for (size_t i = 0; i < party.size() && i < 3; ++i) {
            Avatar* figure = Avatar::create();
            if (!figure) return false;
            figure->setModel(party[i], true);
            figure->setVisible(true);
            figure->setScale(0.5f);
            figure->setPosition(places[i].at);
            addChild(figure, places[i].z, places[i].tag);
            avatars.push_back(figure);
        }
    }

    if (MessageButton* skipButton = MessageButton::create("SKIP", EVENT_SKIP, engine::Size(170.f, 56.f))) {
        skipButton->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        skipButton->setPosition(engine::Vec2(530.f, 30.f));
        skipButton->setVisible(seenBefore);
        addChild(skipButton, 127, TAG_SKIP);
    }

    BGM::stop(0.3f);
    // An update with no elapsed time lets a start phase without a wait set itself up before the
    // state is first shown. The story phases hold back here, as the state has no parent yet.
    update(0.f);
    return true;
}

// Each change restarts the clock, so waits[phase] is counted from the moment the phase is entered.
// Entering the same phase again restarts its wait too.
void EndingState::changePhaseMain(PHASE_MAIN next) {
    phase = next;
    elapsed = 0.f;
}

// The way in for animation and dialog callbacks. Once closing is set, one that arrives late cannot
// pull the sequence back to a phase before the end request.
void EndingState::advanceTo(PHASE_MAIN next) {
    if (closing && next < PHASE_END_REQUEST) return;
    changePhaseMain(next);
}

// At most one phase step runs per call. A phase that does not change itself is run again on every
// update after its wait, which is how phase 11 and PHASE_WAIT_CLOSE poll. runPhase comes before
// popEvent because PHASE_WAIT_CLOSE takes its close event from the same queue.
void EndingState::update(float dt) {
    elapsed += dt;
    if (elapsed >= waits[phase]) runPhase();
    updateStaffRoll(dt);
    updateCloudRoll(dt);
    updateBGM(dt);
    const StateEvent pending = popEvent();
    if (pending.event == EVENT_SKIP) skip();
}

void EndingState::skip() {
    // From phase 21 on the run is being ended already: a second end request must not go out.
    if (closing) return;
    SE::play("se_close", 0.2f);
    bgmState = 0;
    BGM::stop(0.3f);
    changePhaseMain(PHASE_END_REQUEST);
}

// Performs the step of the current phase and chooses the next. Where a helper ends in a callback,
// PHASE_WAIT_CALLBACK is set before the helper is called, so whatever phase the helper or its
// callback sets is not overwritten afterwards.
void EndingState::runPhase() {
    engine::Weak<EndingState> weak(this);
    auto after = [weak](PHASE_MAIN next) {
        return act::call([weak, next] {
            if (EndingState* self = weak.get()) self->advanceTo(next);
        });
    };
    switch (phase) {
    case 0:
        buildBattleField();
        if (engine::Node* skipButton = getChildByTag(TAG_SKIP)) skipButton->setVisible(false);
        changePhaseMain(1);
        break;
    case 1:
    case 2: {
        // The story dialogs go over the state once it is on the stack.
        if (!getParent()) break;
        const PHASE_MAIN next = phase + 1;
        QuestDialog* story = QuestDialog::create(MasterGameTextModel::get(phase == 1 ? "txt_ending_1" : "txt_ending_2"),
                                                 GRAVITY_BOTTOM, QuestDialog::SPEED_NORMAL);
        // Parked before the push, so the next update does not open the same story again. If the
        // dialog could not be made, the text is passed over and the next phase follows.
        changePhaseMain(PHASE_WAIT_CALLBACK);
        if (!story) {
            changePhaseMain(next);
            break;
        }
        StateManager::getInstance()->pushState(story, [weak, next](StateEvent) {
            if (EndingState* self = weak.get()) self->advanceTo(next);
        });
        break;
    }
    case 3:
        changePhaseMain(PHASE_WAIT_CALLBACK);
        rise();
        break;
    case 4:
        glow();
        changePhaseMain(5);
        break;
    case 5:
        changePhaseMain(PHASE_WAIT_CALLBACK);
        flyLight();
        break;
    case 6:
        // deathEffect sets phase 7 at once when its effect cannot be made. Were the wait set after
        // the call, it would replace that 7 and the ending would stand still.
        changePhaseMain(PHASE_WAIT_CALLBACK);
        deathEffect();
        break;
    case 7:
        scatter();
        changePhaseMain(8);
        break;
    case 8:
        ascend();
        changePhaseMain(9);
        break;
    case 9:
        // The background is loaded ahead here, while phase 12 builds it after the staff roll.
        preloadHomeBackground();
        playBGMThemeFull();
        if (engine::Node* skipButton = getChildByTag(TAG_SKIP)) skipButton->setVisible(seenBefore);
        changePhaseMain(PHASE_STAFF_ROLL);
        break;
    case PHASE_STAFF_ROLL:
        staffRollState = 1;
        changePhaseMain(11);
        break;
    case 11: {
        const unsigned n = static_cast<unsigned>(staffNames.size());
        // An empty roll has nothing to wait for.
        if (n == 0) {
            changePhaseMain(12);
            break;
        }
        // n is at least 1 here, so the unsigned subtraction cannot wrap. With 10 names the clouds
        // start once nextIndex reaches 10 - 1 - 5 = 4, and the phase ends at 9. With a single name
        // both limits are 0 and phase 12 follows at once.
        if (nextIndex >= n - 1 - n / 2) setCloudRollOn(0.7f);
        if (nextIndex >= n - 1) changePhaseMain(12);
        break;
    }
    case 12:
        setCloudRollOn(1.0f);
        createHomeBackground();
        changePhaseMain(PHASE_WAIT_CALLBACK);
        // The clouds are turned off after 11 seconds and phase 13 follows 22 seconds later, 33
        // seconds after this phase began.
        runAction(act::sequence({act::delay(11.f), act::call([weak] {
                                     if (EndingState* self = weak.get()) self->setCloudRollOff();
                                 }),
                                 act::delay(22.f), after(13)}));
        break;
    case 13:
        changePhaseMain(PHASE_WAIT_CALLBACK);
        fallTower();
        break;
    case 14:
        changePhaseMain(PHASE_WAIT_CALLBACK);
        shake();
        break;
    case 15:
        changePhaseMain(PHASE_WAIT_CALLBACK);
        zoomBoard();
        break;
    case 16:
        changePhaseMain(PHASE_WAIT_CALLBACK);
        appearMessage();
        break;
    case 17:
        changePhaseMain(PHASE_WAIT_CALLBACK);
        appearName();
        break;
    case 18:
        changePhaseMain(PHASE_WAIT_CALLBACK);
        appearOwari();
        break;
    case 19:
        // The button's fade-in sets 20 again; a tap during the fade already counts.
        changePhaseMain(PHASE_WAIT_CLOSE);
        appearButton();
        break;
    case PHASE_WAIT_CLOSE:
        if (popEvent().event == EVENT_CLOSE) {
            SE::play("se_close", 0.2f);
            changePhaseMain(PHASE_END_REQUEST);
        }
        break;
    case PHASE_END_REQUEST:
        // Set before anything is sent, so a skip or a late callback has no effect from here on. A
        // retry after a refused request comes through this case again.
        closing = true;
        if (engine::Node* skipButton = getChildByTag(TAG_SKIP)) skipButton->setVisible(false);
        // Stored before the server is asked, so the ending counts as seen even if the end request
        // fails.
        UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_IS_SEE_ENDING, true);
        if (endRequest) {
            changePhaseMain(PHASE_WAIT_CALLBACK);
            requestEndBattle();
        } else {
            changePhaseMain(PHASE_LEAVE);
        }
        break;
    case PHASE_LEAVE:
        leave();
        // leave runs a single time, as the phase moves on in the same step.
        changePhaseMain(PHASE_DONE);
        break;
    default:
        break;
    }
}

// --- the last battle and the ascension -----------------------------------------------------------

void EndingState::createBattleBackground(engine::Node* node) {
    if (!node) return;
    engine::Sprite* ground = picture("image/dungeon/last/battle/background.png");
    ground->setPosition(engine::Vec2(320.f, 480.f));
    node->addChild(ground, 1, 1);
    // The ground is centred on y = 480, so this is its upper edge, where the sky strip begins; a
    // ground 960 high gives 960.
    const float top = 480.f + getSpriteSize(ground).height / 2.f;
    if (engine::LayerColor* sky = engine::LayerColor::create(engine::Rgba(98, 144, 254, 255), 640.f, 200.f)) {
        sky->setPosition(engine::Vec2(0.f, top));
        node->addChild(sky, 0, 0);
    }
    const char* clouds[] = {"image/dungeon/last/battle/cloud1.png", "image/dungeon/last/battle/cloud2.png",
                            "image/dungeon/last/battle/cloud3.png"};
    for (int i = 0; i < 6; ++i) {
        // Each cloud starts part of the way through its growth, so the six follow one another
        // instead of moving as one. For i = 2, p is 0.375: the scale starts at 0.2 + 2.08 * 0.375
        // = 0.98 and the opacity at 118.
        const float p = 0.1875f * static_cast<float>(i);
        engine::Sprite* cloud = picture(clouds[i / 2]);
        cloud->setFlippedX(i % 2 == 1);
        cloud->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        cloud->setPosition(engine::Vec2(320.f, 620.f));
        cloud->setScale(0.2f + 2.08f * p);
        cloud->setOpacity(static_cast<uint8_t>(128.f - 26.f * p));
        node->addChild(cloud, 2, 2 + i);
        // A full cycle lasts 5 seconds: 4 of growing and 1 of fading out. It starts by restoring
        // scale and opacity, because the previous round leaves the cloud large and invisible.
        auto cycle = [cloud] {
            return act::sequence({act::call([cloud] {
                                      cloud->setScale(0.2f);
                                      cloud->setOpacity(128);
                                  }),
                                  act::parallel({act::scaleTo(4.0f, 2.28f), act::fadeTo(4.0f, 102)}),
                                  act::parallel({act::scaleTo(1.0f, 2.8f), act::fadeTo(1.0f, 0)})});
        };
        // The first round covers just the remaining growth, so the speed matches the later rounds:
        // 4 - 4 * 0.375 = 2.5 seconds for i = 2.
        const float first = 4.f - 4.f * p;
        cloud->runAction(act::sequence({act::parallel({act::scaleTo(first, 2.28f), act::fadeTo(first, 102)}),
                                        act::parallel({act::scaleTo(1.0f, 2.8f), act::fadeTo(1.0f, 0)}),
                                        act::repeatForever(cycle())}));
    }
    engine::Sprite* pillar = picture("image/dungeon/last/battle/pillar.png");
    pillar->setPosition(engine::Vec2(320.f, 480.f));
    node->addChild(pillar, 3, 8);
}

void EndingState::buildBattleField() {
    createBattleBackground(this);
    if (Enemy* boss = Enemy::create()) {
        boss->setMonsterId(bossId);
        boss->setShadowVisible(false);
        // Multiplies the scale the boss already has, so it must come after setMonsterId and be
        // done once.
        boss->setScale(boss->getScale() * Config::BIG_TOWER_ENEMY_SCALE);
        boss->setPosition(engine::Vec2(320.f, 278.f));
        boss->stopAction();
        addChild(boss, 6, 12);
    }
    // The dark layer at z 5 covers background and companions but not the boss at z 6 or the first
    // member at z 7. It stops at opacity 196 here; rise takes it to full black.
    if (engine::LayerColor* dark = engine::LayerColor::create(engine::Rgba(0, 0, 0, 0))) {
        const engine::Rect screen = ScreenManager::getInstance()->getFullScreenRect();
        dark->setContentSize(screen.size);
        dark->setPosition(screen.origin);
        addChild(dark, 5, 11);
        dark->runAction(act::fadeTo(2.0f, 196));
    }
    // The effect pictures are put in the cache now, ahead of glow, flyLight and scatter, which use
    // them in the middle of running animations.
    if (engine::TextureCache* cache = engine::Director::instance()->textureCache()) {
        for (const char* path : {"image/dungeon/last/effect/glow1.png", "image/dungeon/last/effect/glow2.png",
                                 "image/dungeon/last/effect/glitter.png", "image/dungeon/last/effect/particle.png",
                                 "image/dungeon/last/effect/player.png"})
            cache->addImage(AssetPathLookup::getAssetPath(path));
    }
}

// A point 79 above the first member's position. Without that figure the place where rise would
// have left it is used, so both ways give (320, 229) after the rise.
engine::Vec2 EndingState::playerPoint() const {
    const engine::Node* player = getChildByTag(13);
    const engine::Vec2 at = player ? player->getPosition() : engine::Vec2(320.f, 150.f);
    return at + engine::Vec2(0.f, 79.f);
}

// Read from the boss's present position, so after rise has lifted it by 200 the point lies 200
// higher too. A missing boss gives a fixed point.
engine::Vec2 EndingState::bossTop() const {
    engine::Node* boss = getChildByTag(12);
    if (!boss) return engine::Vec2(320.f, 278.f);
    return boss->getPosition() + engine::Vec2(0.f, getSpriteSize(boss).height / 2.f);
}

void EndingState::rise() {
    engine::Weak<EndingState> weak(this);
    auto next = act::call([weak] {
        if (EndingState* self = weak.get()) self->advanceTo(4);
    });
    const auto eased = [](engine::Action* a) { return act::ease(engine::EaseKind::RateIn, a, kRiseRate); };
    // The step to phase 4 hangs on the first member's move. Without that figure the state itself
    // waits the same 6.01 seconds, so the sequence goes on when the ending was started without a
    // party.
    if (engine::Node* player = getChildByTag(13)) {
        player->runAction(act::sequence({eased(act::moveTo(kRiseSeconds, engine::Vec2(320.f, 150.f))), next}));
    } else {
        runAction(act::sequence({act::delay(kRiseSeconds), next}));
    }
    for (int tag = 0; tag <= 12; ++tag) {
        // The dark layer must stay where it is, since moving it up by 200 would uncover the bottom
        // of the screen.
        if (tag == 11) continue;
        if (engine::Node* n = getChildByTag(tag)) n->runAction(eased(act::moveBy(kRiseSeconds, engine::Vec2(0.f, 200.f))));
    }
    // 4.335 + 1.675 = 6.01 seconds, so full black is reached just as the rise ends.
    if (engine::Node* dark = getChildByTag(11)) dark->runAction(act::sequence({act::delay(4.335f), act::fadeTo(1.675f, 255)}));
}

// The light shrinks from 1.5 to 0.2 while it fades in, then removes itself. Nothing reports back;
// phase 5 follows by its own wait.
void EndingState::glow() {
    engine::Sprite* light = picture("image/dungeon/last/effect/glow1.png");
    light->setPosition(bossTop());
    light->setScale(1.5f);
    light->setOpacity(0);
    addChild(light, 8);
    light->runAction(act::sequence({act::parallel({act::fadeIn(0.3f), act::scaleTo(0.3f, 0.2f)}), act::removeNode()}));
    SE::play("se_spell2", 0.5f);
}

void EndingState::flyLight() {
    static const engine::Vec2 kDrift[6] = {{120.f, 180.f}, {-180.f, 120.f}, {160.f, 140.f},
                                            {-80.f, 220.f},  {110.f, 190.f},  {-120.f, 180.f}};
    engine::Sprite* glitter = picture("image/dungeon/last/effect/glitter.png");
    glitter->setPosition(bossTop());
    glitter->setScale(0.1f);
    glitter->setBlendFunc(engine::BlendFunc::Additive);
    addChild(glitter, 100);
    engine::Weak<EndingState> weak(this);
    std::vector<engine::Action*> release;
    for (int i = 0; i < 6; ++i) {
        // The particles leave 0.14375 seconds apart, the last after 0.71875, so all six are
        // released in the first half of the 1.725 second flight. Each starts where the light is at
        // that moment and so marks its path. The plain glitter pointer holds because these actions
        // run on glitter itself.
        release.push_back(act::sequence({act::delay(0.14375f * static_cast<float>(i)), act::call([weak, glitter, i] {
                                             EndingState* self = weak.get();
                                             if (!self) return;
                                             engine::Sprite* particle = picture("image/dungeon/last/effect/particle.png");
                                             particle->setPosition(glitter->getPosition());
                                             particle->setOpacity(204);
                                             particle->setScale(0.6f);
                                             particle->setBlendFunc(engine::BlendFunc::Additive);
                                             self->addChild(particle, Z_PARTICLE);
                                             // Later particles are shorter lived: 0.8 seconds for
                                             // the first, 0.55 for the sixth.
                                             const float d = 0.8f - 0.3f * static_cast<float>(i) / 6.f;
                                             particle->runAction(act::sequence(
                                                 {act::parallel({act::moveBy(d, kDrift[i]), act::fadeOut(d), act::scaleTo(d, 0.2f)}),
                                                  act::removeNode()}));
                                         })}));
    }
    release.push_back(act::rotateBy(1.725f, 993.6f));
    release.push_back(act::moveTo(1.725f, playerPoint()));
    release.push_back(act::sequence({act::scaleTo(0.8625f, 1.2f), act::scaleTo(0.8625f, 0.1f)}));
    // The phase is reported once the longest of the parallel actions is over. The light removes
    // itself last, because this sequence runs on it.
    glitter->runAction(act::sequence({act::parallel(release), act::call([weak] {
                                          if (EndingState* self = weak.get()) self->advanceTo(6);
                                      }),
                                      act::removeNode()}));
    SE::playStream("se_fx_holy", 0.5f);
}

void EndingState::deathEffect() {
    engine::Weak<EndingState> weak(this);
    DeadEffect* effect = DeadEffect::create();
    if (!effect) {
        changePhaseMain(7);
        return;
    }
    effect->setPosition(playerPoint());
    effect->setScale(2.0f);
    addChild(effect, 109);
    effect->play(3, act::call([weak, effect] {
        if (EndingState* self = weak.get()) self->advanceTo(7);
        effect->runAction(act::removeNode());
    }));
}

// Throws one item icon out from the given point in a random direction; an icon that cannot be made
// is left out.
void EndingState::moveEquipment(int itemId, float scale, const engine::Vec2& from) {
    ItemImage* icon = ItemImage::create(itemId);
    if (!icon) return;
    // Only drawn: the views' stream, so the rules' draws of a seeded run never depend on it.
    RandomStream& random = RandomManager::getInstance()->views();
    const float a = random.getFloat(0.f, 360.f);
    const float r = random.getFloat(1200.f, 1500.f);
    const float t = random.getFloat(2.f, 3.f);
    const float s = random.getFloat(-1080.f, 1080.f);
    // Degrees become radians with the sign turned: a = 90 gives -pi / 2, so the target lies
    // straight below the start, r away. At 1200 or more that is far outside the 640 wide picture.
    const float angle = -2.f * static_cast<float>(M_PI) * a / 360.f;
    const engine::Vec2 target = from + engine::Vec2(r * std::cos(angle), r * std::sin(angle));
    icon->setPosition(from);
    icon->setScale(scale);
    addChild(icon, Z_ITEM_ICON);
    // Flight, spin and fade end together: with t = 3 the icon flies fully visible for 2 seconds
    // and fades during the last one.
    icon->runAction(act::sequence(
        {act::parallel({act::moveTo(t, target), act::rotateTo(t, s), act::sequence({act::delay(2.f * t / 3.f), act::fadeOut(t / 3.f)})}),
         act::removeNode()}));
}

void EndingState::scatter() {
    const engine::Vec2 at = playerPoint();
    // The figure is hidden and not removed here; the cleanup after the black fade below takes it
    // away with the rest.
    if (engine::Node* player = getChildByTag(13)) player->setOpacity(0);
    if (!party.empty() && party[0]) {
        const auto& player = party[0];
        std::vector<PlayerModel::ItemPtr> items{player->getRightHand(), player->getLeftHand(), player->getBody()};
        // The accessories held, in slot order: a damaged stored slot count is never walked.
        for (const auto& [slot, item] : player->getAccessories())
            if (slot >= 1 && slot <= player->getAccessoryCount()) items.push_back(item);
        for (const auto& item : items)
            if (item) moveEquipment(item->getMasterItemId(), 3.0f, at);
    }

    if (engine::LayerColor* black = engine::LayerColor::create(engine::Rgba(0, 0, 0, 0))) {
        const engine::Rect screen = ScreenManager::getInstance()->getFullScreenRect();
        black->setContentSize(screen.size);
        black->setPosition(screen.origin);
        addChild(black, 103);
        engine::Weak<EndingState> weak(this);
        // The battle's nodes go once the black layer is opaque, so their removal is not seen.
        // avatars is cleared first, as its plain pointers would otherwise point to removed
        // figures. The inner loop repeats until no child with the tag is left, because one tag may
        // be on several.
        black->runAction(act::sequence({act::fadeIn(10.0f), act::call([weak] {
                                            EndingState* self = weak.get();
                                            if (!self) return;
                                            self->avatars.clear();
                                            for (int tag = 0; tag <= 13; ++tag)
                                                while (self->getChildByTag(tag)) self->removeChildByTag(tag);
                                        }),
                                        act::removeNode()}));
    }

    // The soul gathers core, rays and figure under one node, so ascend can move them together by
    // TAG_SOUL. At z 104 it stays in front of the black layer at 103.
    engine::Node* soul = engine::Node::create();
    soul->setPosition(at);
    soul->setScale(0.8f);
    addChild(soul, 104, TAG_SOUL);
    engine::Sprite* core = picture("image/dungeon/last/effect/glow1.png");
    core->setScale(0.9f);
    soul->addChild(core, 105, 15);
    core->runAction(act::repeatForever(act::sequence({act::parallel({act::scaleTo(0.625f, 0.95f), act::fadeTo(0.625f, 204)}),
                                                      act::parallel({act::scaleTo(0.625f, 1.0f), act::fadeTo(0.625f, 255)})})));
    const struct {
        bool mirrored;
        float turn;
        uint8_t low;
        int z;
        int tag;
    } rays[] = {{false, 90.f, 0, 106, 16}, {true, -90.f, 51, 107, 17}};
    for (const auto& ray : rays) {
        engine::Sprite* sprite = picture("image/dungeon/last/effect/glow2.png");
        sprite->setFlippedX(ray.mirrored);
        sprite->setScale(0.9f);
        soul->addChild(sprite, ray.z, ray.tag);
        std::vector<engine::Action*> steps;
        // Four steps of 90 degrees make a full turn in 2.5 seconds, so the repeat joins without a
        // jump. The two rays turn in opposite directions and dim to different levels.
        for (uint8_t to : {uint8_t(255), ray.low, uint8_t(255), ray.low})
            steps.push_back(act::parallel({act::rotateBy(0.625f, ray.turn), act::fadeTo(0.625f, to)}));
        sprite->runAction(act::repeatForever(act::sequence(steps)));
    }
    engine::Sprite* figure = picture("image/dungeon/last/effect/player.png");
    figure->setScale(1.5f);
    figure->setPosition(engine::Vec2(0.f, 10.f));
    soul->addChild(figure, 108, 18);
}

// The climb lasts 100 seconds and runs on beside the later phases, none of which waits for it. The
// figure starts turning after 10 seconds and finishes at 90, before the soul is removed.
void EndingState::ascend() {
    engine::Node* soul = getChildByTag(TAG_SOUL);
    if (!soul) return;
    soul->runAction(act::sequence({act::moveTo(100.0f, engine::Vec2(500.f, 1400.f)), act::removeNode()}));
    if (engine::Node* figure = soul->getChildByTag(18))
        figure->runAction(act::sequence({act::delay(10.0f), act::rotateTo(80.0f, -1080.f)}));
}

// --- ending the run ------------------------------------------------------------------------------

void EndingState::requestEndBattle() {
    ++endAttempts;
    engine::Weak<EndingState> weak(this);
    DungeonManager::getInstance()->endAsync(
        [weak](int status, std::shared_ptr<DungeonManager::RankingInfo>, int, DungeonManager::Reward,
               DungeonManager::Reward, DungeonManager::Reward, std::shared_ptr<DungeonManager::EventTowerResultStruct>,
               std::shared_ptr<DungeonManager::ShareEventTicketStruct>) {
            if (EndingState* self = weak.get()) self->onEndAnswer(status);
        },
        false);
}

// An end the server accepts and a run it reports as already ended both lead to PHASE_LEAVE; just
// the first also closes the run here. Other answers go back to PHASE_END_REQUEST until
// MAX_END_ATTEMPTS requests have been sent, the first one included. changePhaseMain is used
// directly, as this is the closing path itself.
void EndingState::onEndAnswer(int status) {
    if (status == 0) {
        DungeonScene::closeEndedRun(getParent() ? getParent() : this);
        changePhaseMain(PHASE_LEAVE);
        return;
    }
    if (status == STATUS_RUN_ALREADY_ENDED) {
        changePhaseMain(PHASE_LEAVE);
        return;
    }
    if (endAttempts < MAX_END_ATTEMPTS) {
        changePhaseMain(PHASE_END_REQUEST);
        return;
    }
    // The server keeps refusing: leave to the title with the run still owed, so the next
    // sign-in resumes into the ending and sends the end again.
    platform::log(platform::Priority::Warn, "ending", "end request failed %d times, last status %d; the run is kept",
                  endAttempts, status);
    bgmState = 0;
    BGM::stop(0.3f);
    // PHASE_LEAVE is passed over on purpose: leave would clear the ending flag and boss id, which
    // must remain while the run is still owed.
    changePhaseMain(PHASE_DONE);
    engine::Director::instance()->replaceScene(TitleScene::createScene());
}

// Clears the marks of the finished run and goes to the title. The expedition flag is turned off
// before autoSave, so the save is made with it already cleared.
void EndingState::leave() {
    DungeonManager* run = DungeonManager::getInstance();
    run->setIsInExpedition(false);
    run->autoSave();
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    settings->setBoolForKey(UserDefaultKeys::KEY_IS_IN_ENDING_SCENE, false);
    settings->setIntegerForKey(UserDefaultKeys::KEY_ENDING_BOSS_ID, 0);
    BGM::stop(0.3f);
    engine::Director::instance()->replaceScene(TitleScene::createScene());
}

}  // namespace tovra
