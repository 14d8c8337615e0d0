// The rules of the alliance wars: the stronghold contest, the districts and the cross-server battlefield, whose page
// in the arena also signs the alliance up or enters the battlefield.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "framework/screens/war.h"
#include "game/kit/countdown.h"

namespace qelt {

class StrongholdInfoShowLayer : public Screen {
public:
    void onShowStrongholdInfoShow(RulesPage type);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void showList();
    void addBanner(const char* picture);
    void addSection(const char* model, const char* heading, std::initializer_list<const char*> paragraphs,
                    const char* picture = nullptr);
    void update(bool building);
    std::optional<Period> battlefield() const;
    void onJoin();

    int _type = 1;
};

}  // namespace qelt
