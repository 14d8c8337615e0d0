// The numbers and separators that the client and the phone's native side agree on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qelt {

// Kept by the Android side and called later, on the main thread, with one text. It may be empty.
using PhoneCallback = std::function<void(const std::string& text)>;

// Joins the values of a native answer that carries several.
inline constexpr std::string_view kPhoneSeparator = ",vellamor,";

// What OK does in a dialog without a callback: a last digit of 1 restarts the game, 2 quits it.
// Codes above 3 add a Cancel button.
enum class DialogCode { Restart = 1, Quit = 2, RestartOrCancel = 11, QuitOrCancel = 12, StoreUpdate = 999 };

enum class LoadingBarState { Hidden = 0, Working = 1, SettingUp = 2, Failed = 99 };

enum class SocialKind { Google = 4, Facebook = 5, GameCenter = 6 };

enum class HelpDeskPage { Questions = 1, Contact = 2 };

}  // namespace qelt
