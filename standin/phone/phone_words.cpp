/*
 * Looks up the phone's sheet texts in a fixed table of English and Chinese pairs. The English text
 * is itself the key, and a text that the table lacks is reported and shown in English.
 */
#include "standin/phone/phone_words.h"

#include <algorithm>

#include "engine/base/diagnostics.h"

namespace qelt::standin {
namespace {

// Keys match exactly, so a text changed here must change where it is asked for too; even the blank
// that ends "Buy for " is part of its key.
constexpr PhoneWord kWords[] = {
    {"OK", "确定"},
    {"Cancel", "取消"},
    {"Test build", "测试版本"},
    {"Choose a server.", "请选择服务器。"},
    {"Your privacy", "你的隐私"},
    {"Qelt keeps this device's identifier and your progress on its server, so that you can play.",
     "Qelt 会在服务器上保存本设备的标识和你的游戏进度，以便你进行游戏。"},
    {"Decline", "拒绝"},
    {"Accept", "同意"},
    {"Quit game", "退出游戏"},
    {"Quit the game now?", "确定要现在退出游戏吗？"},
    {"Sign in to keep your city safe, or play without an account.", "登录以保护你的城市，或不登录直接开始游戏。"},
    {"Play Games", "Play 游戏"},
    {"Facebook", "Facebook"},
    {"Game Center", "Game Center"},
    {"Sign in as Commander?", "以 Commander 的身份登录？"},
    {"Sign in", "登录"},
    {"Store", "商店"},
    {"This item is not for sale.", "此商品暂不出售。"},
    {"A simulated purchase: nothing is charged.", "模拟购买：不会扣除任何费用。"},
    {"Buy for ", "支付 "},
    {"Server maintenance", "服务器维护"},
    {"What's new", "最新消息"},
};

}  // namespace

std::span<const PhoneWord> phoneWords() {
    return kWords;
}

std::string say(std::string_view locale, std::string_view english) {
    const auto* word =
        std::find_if(std::begin(kWords), std::end(kWords), [&](auto& w) { return w.english == english; });
    // Past the end there is no entry to read, so this must return before `word` is used below.
    if (word == std::end(kWords)) {
        diagnose("the phone has no word for \"{}\"", english);
        return std::string(english);
    }
    return std::string(locale.starts_with("zh") ? word->chinese : word->english);
}

}  // namespace qelt::standin
