#include "core/DataResource.h"

#include "core/DB_SpriteResourceSO.h"

DataResource::DataResource(zentrik::sdk::RES_type type, int count) : resType(type), amount(count) {}

int DataResource::DurationSeconds() const {
    return resType == zentrik::sdk::RES_type::UnlimitedHeart ? amount / 1000 : amount;
}

DataResource DataResource::CopyOf(const DataResource& other) {
    DataResource line(other.resType, other.amount);
    line._icon = other.icon();
    line._idIcon = other._idIcon;
    return line;
}

engine::Sprite DataResource::icon() const {
    if (_icon) return _icon;
    const DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance();
    if (!table) return {};
    if (_idIcon >= 1) return table->GetIcon(static_cast<int>(_idIcon));
    return table->GetIcon(resType);
}

engine::Sprite DataResource::bg() const {
    if (_bg) return _bg;
    const DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance();
    if (!table) return {};
    if (_idBg >= 1) return table->GetBg(static_cast<int>(_idBg));
    return table->GetBg(resType);
}

void DataResource::CopyData(const DataResource& from) {
    description = from.description;
    _icon = from.icon();
    _bg = from.bg();
    resType = from.resType;
    amount = from.amount;
}
