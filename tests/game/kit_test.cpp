#include "game/kit/kit.h"

#include <gmock/gmock.h>

#include "engine/gfx/bitmap.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/page_view.h"
#include "engine/ui/progress.h"
#include "engine/ui/theme.h"
#include "game/kit/amount_slider.h"
#include "game/kit/banner_pager.h"
#include "game/kit/keep_in_view.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

using testing::ElementsAre;

void expectNoSpill(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        EXPECT_FALSE(label->spills()) << label->path() << ": " << label->text();
    }
    for (const auto& child : node.children()) {
        if (child->isVisible()) expectNoSpill(*child);
    }
}

TEST(Layouts, EveryFileLoadsAndHoldsItsTextsAtBothHeights) {
    for (const int height : {1280, 1600}) {
        test::Stage stage(720, height);
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(files().bundled() / "layouts")) {
            const std::string group = entry.path().parent_path().filename();
            const std::string name = entry.path().stem();
            if (entry.path().extension() != ".json" || (group == "kit" && name == "styles")) continue;
            SCOPED_TRACE(entry.path());
            EXPECT_TRUE(group == "kit" || names.insert(name).second) << "two layouts share this name";
            guarded([&] { expectNoSpill(*loadLayout(group + "/" + name)); });
        }
        EXPECT_FALSE(names.empty());
    }
}

template <class T>
void forEachBelow(Node& node, const std::function<void(T&)>& visit) {
    for (const auto& child : node.children()) {
        if (auto* typed = dynamic_cast<T*>(child.get())) visit(*typed);
        forEachBelow(*child, visit);
    }
}

// Loads every screen's layout (the kit's styles aside) and hands it over with its "group/name".
void forEachLayout(const std::function<void(const std::string& name, Widget& root)>& visit) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files().bundled() / "layouts")) {
        if (entry.path().extension() != ".json" || entry.path().stem() == "styles") continue;
        const std::string name = entry.path().parent_path().filename().string() + "/" + entry.path().stem().string();
        guarded([&] {
            const Ref<Widget> root = loadLayout(name);
            visit(name, *root);
        });
    }
}

// Tabs look one way on every screen: those not chosen stand on the same face with the same muted caption, and only
// a row whose screen gives its captions colours of its own takes a tint. Tabs with an icon are menu bars, as the HUD's.
TEST(Layouts, EveryRowOfTabsLooksTheSame) {
    test::Stage stage(720, 1280);
    const std::set<std::string> givenColours{"props/propShop",      "profile/personRank",
                                             "profile/powerInfo",   "profile/Invitation",
                                             "kit/gallery",         "union/union",
                                             "union/noUnion",       "war/StrongholdInfoEEX",
                                             "reward/onlineReward", "bank/bank",
                                             "Alchemist/Alchemist", "build/builds",
                                             "equip/warehouse",     "tec/tec"};
    int rows = 0;
    forEachLayout([&](const std::string& name, Widget& root) {
        forEachBelow<Tabs>(root, [&](Tabs& tabs) {
            if (tabs.tint() != Tabs::Tint::None) {
                EXPECT_TRUE(givenColours.contains(name)) << name << " tints its tabs";
                return;
            }
            ++rows;
            forEachBelow<CheckBox>(tabs, [&](CheckBox& tab) {
                if (tab.isChecked() || tab.findChild("icon")) return;
                auto* caption = tab.findChild<Label>("label");
                if (!caption) caption = tab.findChild<Label>("Label_100");
                ASSERT_TRUE(caption) << name << ": " << tab.path();
                const Color shown = caption->color() == Color{} ? tab.skin().text.value_or(Color{}) : caption->color();
                EXPECT_EQ(tab.skin(), themeSkin("off")) << name << ": " << tab.path();
                EXPECT_EQ(shown, palette::kMuted) << name << ": " << tab.path();
            });
        });
    });
    EXPECT_GT(rows, 20);
}

// A portrait is a square picture with rounded corners: on a round frame its corners stand out of the circle, so every
// frame that holds one rounds its corners no more than a quarter of its side, as the kit's face does.
TEST(Layouts, EveryPortraitStandsOnASquareFrame) {
    test::Stage stage(720, 1280);
    int portraits = 0;
    forEachLayout([&](const std::string& name, Widget& root) {
        forEachBelow<Image>(root, [&](Image& picture) {
            auto* frame = dynamic_cast<Widget*>(picture.parent());
            if ((picture.name() != "face" && picture.name() != "head") || !frame) return;
            if (frame->skin().top == palette::kClear && frame->skin().border == palette::kClear) return;
            ++portraits;
            const Size side = frame->size();
            EXPECT_LE(frame->skin().radius, std::min(side.width, side.height) / 4) << name << ": " << frame->path();
        });
    });
    EXPECT_GT(portraits, 15);
}

// Page dots, the row of checks between a pager's "left" and "right" arrows, say which page is up by their skin: a
// green tick on one would read as "done".
TEST(Layouts, EveryPageDotShowsItsPageWithoutATick) {
    test::Stage stage(720, 1280);
    int rows = 0;
    forEachLayout([&](const std::string& name, Widget& root) {
        forEachBelow<Widget>(root, [&](Widget& row) {
            std::vector<CheckBox*> dots;
            for (const auto& child : row.children()) {
                auto* dot = dynamic_cast<CheckBox*>(child.get());
                if (dot && !dot->isTouchable()) dots.push_back(dot);
            }
            const Node* pager = row.parent();
            const auto arrows = [](const Node* node) {
                return node && node->findChild("left") && node->findChild("right");
            };
            if (dots.size() < 2 || (!arrows(&row) && !arrows(pager))) return;
            ++rows;
            for (const CheckBox* dot : dots) EXPECT_FALSE(dot->drawsTick()) << name << ": " << dot->path();
        });
    });
    EXPECT_GE(rows, 3);
}

class Gallery : public testing::Test, public test::Stage {
protected:
    Gallery() : Stage(540, 960) { scene().addChild(root); }

    Ref<Widget> root = loadLayout("kit/gallery");
};

// Set QELT_GALLERY to a folder to keep the pictures.
TEST_F(Gallery, DrawsTheWidgetsInEveryScript) {
    const auto shoot = [](const char* file) {
        Bitmap shot = director().screenshot();
        if (const char* folder = std::getenv("QELT_GALLERY")) savePng(shot, Path(folder) / file);
        return shot;
    };
    root->child<RichText>("scripts").append({" 你好，世界", palette::kGold});
    root->child<Badge>("other/badge").setCount(3);
    root->child<AmountSlider>("amount").setRange(0, 1240);
    root->child<AmountSlider>("amount").setValue(680);
    root->setText("progress", "00:04:12");
    for (std::size_t i = 0; i < 8; ++i) {
        Widget& row = root->child<Widget>("needs").addClone(root->child<Widget>("item"));
        stripe(row, i);
        row.show("met", i != 2);
        row.show("buy", i == 2);
        if (i == 2) row.child("have").setColor(palette::kBad);
        row.setGrey(i == 3);
    }
    expectNoSpill(*root);

    const Rect button = root->child("confirm").screenBounds();
    const auto onButton = [&](const Bitmap& shot) {
        const float scale = director().pixelsPerUnit();
        return shot.at(int((button.x + 10) * scale), shot.height - int(button.centre().y * scale));
    };
    const Color lit = onButton(shoot("gallery.png"));
    EXPECT_GT(lit.g, lit.r + 60);

    root->show("dialog");
    root->child<Toast>("toast").showFor("Not enough oil");
    EXPECT_LT(onButton(shoot("dialog.png")).g, lit.g / 2);

    const std::map<std::string, std::string> chinese = {
        {"Confirm", "确定"},      {"Train", "训练"},          {"Heal", "治疗"},
        {"Riflemen", "步枪兵"},   {"Your name", "名字"},      {"Food", "粮食"},
        {"Requirements", "需求"}, {"Finish now", "立即完成"}, {"Upgrade", "升级"}};
    const auto translator =
        useTranslator([&](const std::string& text) { return chinese.contains(text) ? chinese.at(text) : text; });
    root->retranslate();
    root->show("dialog", false);
    shoot("chinese.png");
    expectNoSpill(*root);
}

TEST_F(Gallery, TabsTellThePlayersTapsApartFromTheCodesChoices) {
    std::vector<int> chosen, again;
    auto& tabs = root->child<Tabs>("tabs");
    tabs.onSelect([&](int index) { chosen.push_back(index); });
    tabs.onReselect([&](int index) { again.push_back(index); });
    tap(tabs.child("heal"));
    tap(tabs.child("heal"));
    EXPECT_TRUE(tabs.child<CheckBox>("heal").isChecked());
    EXPECT_FALSE(tabs.child<CheckBox>("train").isChecked());
    tabs.select(2);
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_THAT(again, ElementsAre(1));

    // The gallery's are tinted warm: the chosen caption light, whether the player or the code chose it.
    const auto caption = [&](const char* tab) { return tabs.child(tab).child("label").color(); };
    const Color lit{239, 223, 223}, dark{135, 89, 89};
    EXPECT_EQ(caption("skill"), lit);
    EXPECT_EQ(caption("heal"), dark);
    tap(tabs.child("train"));
    EXPECT_EQ(caption("train"), lit);
    EXPECT_EQ(caption("skill"), dark);
}

TEST_F(Gallery, ACloneOfAnAmountSliderStepsRepeatsSlidesAndTakesTyping) {
    auto& original = root->child<AmountSlider>("amount");
    original.setRange(10, 500);
    auto& amount = root->child<Widget>("needs").addClone<AmountSlider>(original);
    amount.setPlacement({});
    AmountSlider::Amount told = 0;
    amount.onChange([&](AmountSlider&, AmountSlider::Amount value) { told = value; });

    tap(amount.child("plus"));
    EXPECT_EQ(told, 11);
    press(amount.child("plus").screenBounds().centre());
    wait(1.5F);
    release(amount.child("plus").screenBounds().centre());
    const auto held = told;
    EXPECT_GT(held, 25);
    wait(1);
    EXPECT_EQ(told, held);

    tap(amount.child("slider"));
    EXPECT_EQ(told, 250);

    tap(amount.child("edit"));
    director().handle(input::Text{"4"});
    director().handle(input::Text{"2"});
    EXPECT_EQ(told, 42);
    director().handle(input::Text{"00"});
    EXPECT_EQ(amount.child<EditBox>("edit").text(), "500");
    EXPECT_EQ(original.value(), 10);
}

// Every way of sliding takes that share of the most. Down snaps the knob to the value, so that 60 % of 3 is 1 at a
// third; up stands at the whole percent above the value; a shop's share keeps its fraction until a button steps.
TEST_F(Gallery, AnAmountSliderTakesItsShareOfTheMostAndPutsTheKnobWhereItsWayOfSlidingSays) {
    using Slide = AmountSlider::Slide;
    const struct {
        Slide slide;
        AmountSlider::Amount least, most;
        float at;  // where the finger lands, as a share of the slider's width
        AmountSlider::Amount slid;
        double knob;
        AmountSlider::Amount stepped;
        double knobAfterStep;
    } cases[] = {
        {Slide::Down, 0, 3, 0.6F, 1, 100.0 / 3, 2, 200.0 / 3},
        {Slide::Down, 1, 99, 0.5F, 49, 100 * 49.0 / 99, 50, 100 * 50.0 / 99},
        {Slide::Down, 1, 99, 0.005F, 1, 100 * 1.0 / 99, 2, 100 * 2.0 / 99},
        {Slide::Up, 1, 10, 0.15F, 2, 20, 3, 30},
        {Slide::Up, 0, 3, 0.15F, 1, 34, 2, 67},
        {Slide::ShareOfMost, 1, 99, 0.5F, 49, 50, 50, 100 * 50.5 / 99},
        {Slide::ShareOfMost, 1, 9, 0.5F, 4, 50, 5, 100 * 5.5 / 9},
    };
    for (const auto& c : cases) {
        auto& amount = root->child<Widget>("needs").addClone<AmountSlider>(root->child<AmountSlider>("amount"));
        amount.setPlacement({});
        amount.setSlide(c.slide);
        amount.setRange(c.least, c.most);
        amount.setValue(c.least);
        AmountSlider::Amount told = -1;
        amount.onChange([&](AmountSlider&, AmountSlider::Amount value) { told = value; });
        const auto& slider = amount.child<Slider>("slider");
        const Rect track = amount.child("slider").screenBounds();

        tap(Vec2{track.x + track.width * c.at, track.centre().y});
        EXPECT_EQ(told, c.slid == c.least ? -1 : c.slid) << c.most << " at " << c.at;
        EXPECT_EQ(amount.value(), c.slid) << c.most << " at " << c.at;
        EXPECT_EQ(amount.child<EditBox>("edit").text(), std::to_string(c.slid));
        EXPECT_NEAR(slider.percent(), c.knob, 1e-9) << c.most << " at " << c.at;
        tap(amount.child("plus"));
        EXPECT_EQ(amount.value(), c.stepped) << c.most;
        EXPECT_NEAR(slider.percent(), c.knobAfterStep, 1e-9) << c.most;

        tap(Vec2{track.x + 1, track.centre().y});
        EXPECT_EQ(amount.value(), c.least) << c.most;
        amount.removeFromParent();
    }
}

TEST_F(Gallery, ASecondToastStaysForItsOwnTime) {
    auto& toast = root->child<Toast>("toast");
    toast.showFor("first");
    wait(1);
    toast.showFor("\tsecond");
    wait(1.8F);
    EXPECT_TRUE(toast.isVisible());
    EXPECT_EQ(toast.text(), "second");
    wait(0.4F);
    EXPECT_FALSE(toast.isVisible());
}

// A note of 200 by 100 on a map drawn at half size, with bars over the screen's lowest 200 points.
TEST(KeepInView, MovesANoteInsideByWhatSpillsButNeverPastItsHome) {
    test::Stage stage;
    auto& map = stage.scene().add<Node>();
    map.setScale(0.5F);
    auto& note = map.add<Node>();
    note.setSize({200, 100});
    note.setAnchor({0.5F, 0.5F});
    const Rect open{0, 200, 720, 880};
    const struct {
        Vec2 home, placed;
        bool seen;
    } cases[]{
        {{720, 1000}, {720, 1000}, true},     // whole inside: where it belongs
        {{60, 1000}, {100, 1000}, true},      // 20 points over the left edge: 20 further right on the screen
        {{-400, 1000}, {-300, 1000}, false},  // its place out of sight: only half its width in, and unseen
        {{1400, 2150}, {1340, 2110}, true},   // over the top right corner: in on both sides
        {{720, 420}, {720, 450}, true},       // partly under the bars: raised above them
        {{720, 340}, {720, 390}, false},      // its middle under the bars: it would stay half covered
        {{720, 1000}, {720, 1000}, true},     // and back in sight
    };
    for (const auto& [home, placed, seen] : cases) {
        keepInView(note, home, open);
        EXPECT_EQ(note.position(), placed) << home.x << " " << home.y;
        EXPECT_EQ(note.opacity(), seen ? 255 : 0) << home.x << " " << home.y;
    }
    note.setVisible(false);
    keepInView(note, {60, 1000}, open);
    EXPECT_EQ(note.position(), (Vec2{60, 1000})) << "a hidden note stays at home";
}

// The banner keeps its pages while their keys stay, so that a page in view and what was drawn on it stay too, and
// makes them again in the keys' order when they change.
TEST(BannerPager, MakesItsPagesAgainOnlyWhenTheirKeysChange) {
    test::Stage stage;
    auto& pages = stage.scene().add<PageView>();
    pages.setSize({400, 200});
    auto& left = stage.scene().add<Widget>();
    auto& right = stage.scene().add<Widget>();
    BannerPager banner;
    banner.attach(pages, left, right, [](int) {});
    const auto model = makeNode<Widget>();
    const auto keys = [&] {
        std::vector<Tag> shown;
        for (int page = 0; page < pages.pageCount(); ++page) shown.push_back(pages.page(page).tag());
        return shown;
    };
    EXPECT_TRUE(banner.showPages(*model, {7, 3, 9}));
    EXPECT_THAT(keys(), ElementsAre(7, 3, 9));
    Widget& second = pages.page(1);
    EXPECT_FALSE(banner.showPages(*model, {7, 3, 9}));
    EXPECT_EQ(&pages.page(1), &second) << "the same pages";
    EXPECT_TRUE(banner.showPages(*model, {3, 7}));
    EXPECT_THAT(keys(), ElementsAre(3, 7));
    EXPECT_TRUE(banner.showPages(*model, {}));
    EXPECT_EQ(pages.pageCount(), 0);
}

}  // namespace
}  // namespace qelt
