// A full screen of the toolkit's widgets, for the long-run test and the benchmarks: 40 common
// buttons, 30 edged labels, 30 numbers, a counting fraction, a counter button and two bars
// moving for ever. Its pictures are declared images (no files needed).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/EdgeLabel.h"
#include "ui/FractionNumber.h"
#include "ui/Number.h"

namespace widget_screen {

// Lays out a crowded screen and hands back pointers to its widgets, so that a caller can tap,
// count or animate them later. The build function declares the pictures, creates the widgets and
// adds them to the parent. The struct owns nothing: its raw pointers are good only while the
// parent keeps the children.
struct WidgetScreen {
    std::vector<CommonButton*> buttons;
    std::vector<tovra::EdgeLabel*> labels;
    std::vector<Number*> numbers;
    FractionNumber* fraction = nullptr;
    CounterButton* counter = nullptr;
    std::vector<engine::ProgressBar*> bars;
};

inline void declarePictures() {
    engine::testing::declareImage("bench/button.png", 60, 60, engine::Rgba(90, 140, 220, 255));
    engine::testing::declareImage("bench/plus.png", 80, 80, engine::Rgba(220, 180, 60, 255));
    engine::testing::declareImage("bench/bar.png", 400, 20, engine::Rgba(60, 200, 90, 255));
}

// Fills `parent` (a 640 x 960 area). Button i posts event 100 + i.
inline WidgetScreen build(engine::Node* parent) {
    // Has to come before the first create call, as the buttons and bars look their pictures up by
    // these names.
    declarePictures();
    WidgetScreen s;
    for (int i = 0; i < 40; ++i) {
        CommonButton* b = CommonButton::create("bench/button.png", 100 + i, i);
        // Eight to a row, 75 apart: button 39 is in column 7 of row 4, at (565, 600).
        b->setPosition(engine::Vec2(40.f + float(i % 8) * 75.f, 900.f - float(i / 8) * 75.f));
        parent->addChild(b);
        s.buttons.push_back(b);
    }
    for (int i = 0; i < 30; ++i) {
        tovra::EdgeLabel* l = tovra::EdgeLabel::create("Label " + std::to_string(i), 20.f);
        l->setPosition(engine::Vec2(20.f + float(i % 3) * 210.f, 500.f - float(i / 3) * 32.f));
        parent->addChild(l);
        s.labels.push_back(l);
        Number* n = Number::create();
        n->setMoney(1000 * i + 7);
        // Same row and column as the label, 130 further right.
        n->setPosition(engine::Vec2(150.f + float(i % 3) * 210.f, 500.f - float(i / 3) * 32.f));
        parent->addChild(n);
        s.numbers.push_back(n);
    }
    s.fraction = FractionNumber::create();
    s.fraction->setMax(999);
    s.fraction->setPosition(engine::Vec2(600.f, 150.f));
    parent->addChild(s.fraction);
    // Posts event 90, below the buttons' range of 100 to 139, so a caller can tell them apart. The
    // last argument keeps it silent.
    s.counter = CounterButton::create("bench/plus.png", 90, 1, false);
    s.counter->setPosition(engine::Vec2(80.f, 120.f));
    parent->addChild(s.counter);
    for (int i = 0; i < 2; ++i) {
        engine::ProgressBar* bar = engine::ProgressBar::create(engine::Sprite::create("bench/bar.png"));
        bar->setMidpoint(engine::Vec2(0.f, 0.f));
        bar->setBarChangeRate(engine::Vec2(1.f, 0.f));
        bar->setPosition(engine::Vec2(320.f, 60.f + float(i) * 30.f));
        // The bars fill in 1 s and 2 s and both empty in 0.5 s, giving cycles of 1.5 s and 2.5 s.
        // The action never ends by itself.
        bar->runAction(engine::act::repeatForever(engine::act::sequence(
            {engine::act::progressFromTo(1.f + float(i), 0.f, 100.f), engine::act::progressTo(0.5f, 0.f)})));
        parent->addChild(bar);
        s.bars.push_back(bar);
    }
    return s;
}

}  // namespace widget_screen
