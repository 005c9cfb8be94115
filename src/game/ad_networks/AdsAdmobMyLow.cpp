#include "ad_networks/AdsAdmobMyLow.h"

#include <stdexcept>

#include "ad_networks/AdsAdmobMy.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace zentrik::sdk {

void AdsAdmobMyLow::reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                               double paidValue) {
    AdsAdmobMy::ReportPaidAdmob(placement, unit, format, networkName, paidValue);
}

void AdsAdmobMyLow::InitAds() {
    dicPLFull.clear();
    initIdLow(engine::PlayerPrefs::GetString(kKeyPlacementLow, kBuiltInFull));
    markReady();
}

void AdsAdmobMyLow::initIdLow(const std::string& text) {
    engine::Log::Info("travok: ads full admobmyLow init ids=" + text);
    try {
        bool namesFull2 = false;
        for (const std::string& entry : SplitText(text, '#', false)) {
            addAdPlacement(dicPLFull, entry, true);
            const std::vector<std::string> parts = SplitText(entry, ',', true);
            if (!parts.empty())
                for (const std::string& name : SplitText(parts[0], ';', false))
                    namesFull2 = namesFull2 || name == PLFull2Default;
        }
        addAdPlacement(dicPLFull, kBuiltInFull, false);
        const AdPlacementFull* full = dicPLFull.find(PLFullDefault);
        AdPlacementFull* full2 = dicPLFull.find(PLFull2Default);
        if (full && !full2) {
            AdPlacementFull& copy = dicPLFull.add(PLFull2Default);
            copy.coppyFrom(*full);
            copy.placement = PLFull2Default;
        } else if (full && full2 && !namesFull2) {
            // Remade from "full_default", keeping the state of shared ids and
            // appending its other earlier ids.
            std::vector<AdECPMItem> earlier = std::move(full2->adECPM.list);
            full2->adECPM.coppyIdSFrom(full->adECPM);
            for (AdECPMItem& old : earlier) {
                bool shared = false;
                for (AdECPMItem& item : full2->adECPM.list)
                    if (item.adsId == old.adsId) {
                        item.coppyFrom(old);
                        shared = true;
                    }
                if (!shared) full2->adECPM.list.push_back(std::move(old));
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("travok: ads full admobmyLow initFull ex=") + e.what());
    }
}

} // namespace zentrik::sdk
