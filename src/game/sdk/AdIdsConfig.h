/*
 * Supplies compile-time text and no behaviour. Most AdMob constants hold entries of three
 * comma-separated fields (name, index, ad-unit id), with '#' between entries when there are
 * several; the remaining ids stand alone. Because ',' and '#' are separators, neither may appear
 * inside a name or an id.
 */
#pragma once
// The SDK layer's built-in ad ids: the AdMob placement entries of every ad
// format (name, high-priority index, ad-unit ids of the game's own ad
// account, as the placement texts of the remote configuration spell them),
// and the ad-unit ids of the other networks.

namespace zentrik::sdk {

class AdIdsConfig {
public:
    AdIdsConfig() = delete;

    // Read by fields, this is the name openad_default, the index -1 and the id
    // zentrik-admob-openad-default.
    static constexpr const char* AdmobPlOpenAd = "openad_default,-1,zentrik-admob-openad-default";
    static constexpr const char* AdmobPlBanner = "bn_default,-1,zentrik-admob-banner-default";
    static constexpr const char* AdmobPlCl = "cl_default,-1,";
    static constexpr const char* AdmobPlRect = "rect_splash,-1,zentrik-admob-rect-splash";
    // The name bn_default also stands in AdmobPlBanner with another id, so a name identifies an
    // entry only together with the constant that holds it. full_default is likewise shared by
    // several formats.
    static constexpr const char* AdmobPlBnNt = "bn_default,-1,zentrik-admob-bnnt-default";
    // Two entries: splitting at '#' gives cl_default and cl_win_lose2, each with index -1 and its
    // own id.
    static constexpr const char* AdmobPlBnNativeCl =
        "cl_default,-1,zentrik-admob-ntcl-default#cl_win_lose2,-1,zentrik-admob-ntcl-winlose";
    static constexpr const char* AdmobPlNative = "nt_default,-1,zentrik-admob-native-default";
    static constexpr const char* AdmobPlRectNt = "rectnt_default,-1,zentrik-admob-rectnt-default";
    static constexpr const char* AdmobPlNtFull = "full_default,-1,zentrik-admob-ntfull-default";
    static constexpr const char* AdmobPlNtIcFull = "full_default,-1,zentrik-admob-nticfull-default";
    static constexpr const char* AdmobPlFullImg = "full_default,-1,ca-app-pub-2718281828459045/1000000010";
    // Also two entries, full_default and full_splash. The '/' belongs to the ad-unit id and
    // separates nothing.
    static constexpr const char* AdmobPlFullAll =
        "full_default,-1,ca-app-pub-2718281828459045/1000000004#full_splash,-1,ca-app-pub-2718281828459045/1000000014";
    static constexpr const char* AdmobPlFullRwInter = "full_default,-1,";
    static constexpr const char* AdmobPlFullRwRw = "full_default,-1,";
    static constexpr const char* AdmobPlGift = "gift_default,-1,ca-app-pub-2718281828459045/1000000005";
    // A bare id without name or index, unlike the constants above it; code that expects three
    // fields can't read it.
    static constexpr const char* AdmobImmirsive = "zentrik-admob-native-immersive";

    // The ids of these networks are bare as well, one per constant.
    static constexpr const char* TargetBnFloor = "zentrik-mytarget-banner";
    static constexpr const char* TargetFullFloor = "zentrik-mytarget-full";
    static constexpr const char* TargetGiftFloor = "zentrik-mytarget-gift";
    static constexpr const char* YandexBnFloor = "zentrik-yandex-banner";
    static constexpr const char* YandexFullFloor = "zentrik-yandex-full";
    static constexpr const char* YandexGiftFloor = "zentrik-yandex-gift";

    static constexpr const char* AdvertyApiKey = "";
    static constexpr const char* OdeeoAppkey = "";
    static constexpr const char* OdeeoPlacementId = "";
};

} // namespace zentrik::sdk
