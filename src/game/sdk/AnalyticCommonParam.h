#pragma once
// Counters the analytics keep about the player, each in a preference
// integer (0 until written). Created on first use.
//
// Main thread only.

#include <memory>

namespace zentrik::sdk {

class AnalyticCommonParam {
public:
    static constexpr const char* kKeyCountShowAdsFull = "analy_pr_countShowAdsFull";
    static constexpr const char* kKeyCountShowAdsGift = "analy_pr_countShowAdsGift";
    static constexpr const char* kKeySpendMoneyBuySkin = "analy_pr_spendMoneyBuySkin";
    static constexpr const char* kKeySelectCurrentGun = "analy_pr_selectCurrentGun";
    static constexpr const char* kKeySpendMoneyBuyGun = "analy_pr_spendMoneyBuyGun";
    static constexpr const char* kKeyTotalEarnMoney = "analy_pr_totalEarnMoney";

    static AnalyticCommonParam& Instance();

    int countShowAdsFull() const;
    void countShowAdsFull(int value);
    int countShowAdsGift() const;
    void countShowAdsGift(int value);
    int spendMoneyBuySkin() const;
    void spendMoneyBuySkin(int value);
    int selectCurrentGun() const;
    void selectCurrentGun(int value);
    int spendMoneyBuyGun() const;
    void spendMoneyBuyGun(int value);
    int totalEarnMoney() const;
    void totalEarnMoney(int value);
    // What the player spent: the money spent on guns.
    int totalSpendMoney() const { return spendMoneyBuyGun(); }

    // The counters live in the preferences: nothing to load or save.
    void LoadData() {}
    void saveData() {}

private:
    AnalyticCommonParam() = default;
    static inline std::unique_ptr<AnalyticCommonParam> instance_;
};

} // namespace zentrik::sdk
