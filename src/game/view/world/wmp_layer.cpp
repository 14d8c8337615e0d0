#include "game/view/world/wmp_layer.h"

#include <algorithm>
#include <numbers>

#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/keep_in_view.h"
#include "game/world/world_ui_layer.h"
#include "native/names.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kZoom = 4, kZoomToLand = 1, kZoomToMarker = 0.8F;  // the last two in seconds
constexpr Vec2 kAllyShift{0, -5};
constexpr const char* kFilledLayers[]{"land", "areas", "strongholds", "home", "allies"};

int homeCell() {
    return dd.mycity.as<int>("cid");
}

}  // namespace

Widget& wmpLayer::picture() const {
    return child<Widget>("mapArea/canvas/worldmap");
}

void wmpLayer::onCreate() {
    setPanelName("wmpLayer");
    picture().onTap([this](Widget& sender) { onGo(sender.touch().point); });
    child<CheckBox>("unRes").onToggle([this](CheckBox&, bool checked) { onShowRes(checked); });
    child<CheckBox>("unUnion").onToggle([this](CheckBox&, bool checked) { onShowUnion(checked); });
}

void wmpLayer::onShowWmp() {
    _chart = OverviewChart(dd.KSRoom > 0);
    _data.clear();
    showLand();
    addStrongholds();
    addOwnCity();
    const WorldUILayer* world = findWorld();
    updateNowPos(world ? world->getSceneCenterGid() : 0);

    child<CheckBox>("unRes").setChecked(false);
    child<CheckBox>("unUnion").setChecked(true);
    onShowRes(false);
    showUnions(false);

    whileOpen(qz.net->registerEvent(Qmb_map_getAllyMap, [this](const AllyMap& r) { onGetUnions(r); }));
    whileOpen(qz.net->registerEvent(Qmb_map_GetStrongholdLists,
                                    [this](const StrongholdList& r) { onGetStrongholdLists(r); }));
    showUnionMember();
    qz.net->rpc(strongholdListRequest(), Mask::Clear);
}

void wmpLayer::onEnd() {
    picture().stopAllActions();
    for (const char* layer : kFilledLayers) picture().child(layer).removeAllChildren();
}

void wmpLayer::freePictures() {
    picture().setPicture("");
    picture().setPicture("res", "");
}

void wmpLayer::showLand() {
    const Size canvas{OverviewChart::kCanvas.width, size().height};
    child<Widget>("mapArea/canvas").setSize(canvas);
    Widget& map = picture();
    for (const char* layer : kFilledLayers) map.child(layer).removeAllChildren();
    map.stopAllActions();
    map.setEnabled(true);
    map.setScale(1);
    map.setAnchor(kAnchorCentre);
    // The picture hangs from the top of the view, so the diamond's top corner stays just under the title bar on a
    // taller phone too, and the room it leaves is at the foot.
    map.setPosition(canvas.width / 2, canvas.height - OverviewChart::kCanvas.height / 2);
    map.setPicture("images/world/wmp_back.jpg");
    map.setPicture("res", "images/world/wmp_back_2.png");

    // The square of cells is stood on its corner, and then squashed into the diamond.
    Node& diamond = map.child("land").add<Node>();
    auto& cells = diamond.add<Sprite>(Frame(Texture::fromBitmap(_chart.land())));
    cells.setRotation(45);
    const float diagonal = cells.size().width * std::numbers::sqrt2_v<float>;
    diamond.setScale(OverviewChart::kLand.width / diagonal, OverviewChart::kLand.height / diagonal);
    diamond.setPosition(OverviewChart::kLand.centre());
}

Widget& wmpLayer::addMarker(std::string_view layer, std::string_view model, Vec2 at) {
    Widget& marker = picture().child<Widget>(layer).addClone(child<Widget>(model));
    marker.setPosition(at);
    return marker;
}

void wmpLayer::addStrongholds() {
    for (const OverviewSite& site : _chart.sites()) {
        const Vec2 at = _chart.getMapPositon(site.cid);
        if (site.hasRichLand) addMarker("areas", "mapItem", at);
        Widget& marker = addMarker("strongholds", "cityItem", at);
        marker.setTag(site.id);
        if (site.isCapital) marker.setPicture("icon", "big_city.png");
        // A holder's name stays whole between the bars while its site is in sight, as on the world itself.
        Widget& name = marker.child<Widget>("info");
        name.scheduleUpdate([this, &name, home = name.position()](float) { keepInView(name, home, openArea()); });
        marker.onTap([this, cid = site.cid](Widget& sender) { goTo(cid, sender.touch().point, kZoomToMarker); });
    }
}

Rect wmpLayer::openArea() const {
    const Rect map = child("mapArea").screenBounds();
    // The bars are the rows of the title and of the check boxes.
    const float top = child("chu_worldmap").parent()->screenBounds().y;
    const float bottom = child("unRes").parent()->screenBounds().top();
    constexpr float kMargin = 6;  // so that a name does not touch the screen's edge
    return {map.x + kMargin, bottom, std::max(0.0F, map.width - 2 * kMargin), std::max(0.0F, top - bottom)};
}

void wmpLayer::addOwnCity() {
    const Vec2 home = _chart.getMapPositon(homeCell());
    Widget& marker = addMarker("home", "zb", home);
    marker.onTap([this](Widget& sender) { goTo(homeCell(), sender.touch().point, kZoomToMarker); });
    auto& beacon = marker.add<Skeleton>("images/world/wmpself");
    beacon.setPosition(marker.size().width / 2, 0);
    beacon.loop("SJDT_animation");
    // The view opens with the city in its middle, unless the city is near an end of the picture: then that end is
    // at the view's edge, and for the right end that holds from the city's being within a view's width of it.
    const float width = size().width, last = OverviewChart::kCanvas.width - width;
    const float offset = home.x + width >= OverviewChart::kCanvas.width ? last : std::max(0.0F, home.x - width / 2);
    child<ScrollView>("mapArea").scrollTo({-offset, 0});
}

// Marks where the world's view is; nowhere for 0.
void wmpLayer::updateNowPos(int cid) {
    auto& marker = picture().child<Widget>("pos_icon");
    marker.setVisible(findWorld() && cid > 0 && cid != homeCell());
    if (cid > 0) marker.setPosition(_chart.getMapPositon(cid));
}

void wmpLayer::onShowRes(bool shown) {
    show("res", shown);
    picture().show("res", shown);
    picture().show("areas", shown);
}

void wmpLayer::showUnionMember() {
    if (const Id alliance = dd.myUnion["unionid"]; alliance > 0) qz.net->rpc(allyMapRequest(alliance), Mask::Clear);
}

void wmpLayer::onGetUnions(const AllyMap& alliance) {
    if (!alliance.code.ok()) return;
    _data.clear();
    for (const AllyCity& member : alliance.members) _data.push_back({member.uid, member.gid});
    _data.push_back({alliance.masterid, alliance.gid, true});  // last, so that it lies on top
    showUnions(true);
}

void wmpLayer::onShowUnion(bool shown) {
    if (shown && _data.empty()) showUnionMember();
    showUnions(shown);
}

void wmpLayer::showUnions(bool shown) {
    show("table", shown);
    picture().child("allies").removeAllChildren();
    if (!shown) return;
    for (const Ally& ally : _data) {
        if (ally.uid == dd.uid || ally.gid <= 0) continue;
        Widget& marker = addMarker("allies", "zb", _chart.getMapPositon(ally.gid) + kAllyShift);
        marker.setTag(ally.uid);
        marker.setPicture(ally.master ? "wmp_leader.png" : "wmp_union.png");
        marker.onTap([this, cid = ally.gid](Widget& sender) { goTo(cid, sender.touch().point, kZoomToMarker); });
    }
}

void wmpLayer::onGetStrongholdLists(const StrongholdList& list) {
    if (!list.code.ok()) return;
    for (const StrongholdEntry& site : list.strongholds) {
        auto* marker = picture().child("strongholds").findChild<Widget>(Tag(site.id));
        if (!marker || (site.state != SiteState::Contest && site.state != SiteState::Protected)) continue;
        marker->setText("info", site.unionid > 0 ? taggedName(site.tag, site.name) : "");
    }
}

void wmpLayer::onGo(Vec2 screenPoint) {
    const int cid = _chart.cellAt(picture().toLocal(screenPoint));
    if (cid == 0) return tip("请在区域内选择");
    goTo(cid, screenPoint, kZoomToLand);
}

void wmpLayer::goTo(int cid, Vec2 screenPoint, float seconds) {
    updateNowPos(cid);
    if (WorldUILayer* world = findWorld()) world->setSceneCenterByGid(cid - 1LL, true);

    Widget& map = picture();
    const Vec2 pivot = map.toLocal(screenPoint);
    map.setAnchor({pivot.x / OverviewChart::kCanvas.width, pivot.y / OverviewChart::kCanvas.height});
    map.setPosition(map.parent()->toLocal(screenPoint));
    map.setEnabled(false);
    map.run(act::sequence(act::scaleTo(seconds, kZoom), act::call([this] { close(); })));
}

}  // namespace qelt
