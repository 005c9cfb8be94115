#pragma once
// One game of the cross-promotion list: its store package, name, the app id
// the attribution client knows it by, its icon addresses, links, description
// and the native creatives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace zentrik::sdk {

struct PromoGameOb {
    std::string pkg;
    std::string name;
    std::string appid;
    // The icon addresses as given, separated by ","; listImgs holds them one by one.
    std::string icons;
    std::vector<std::string> listImgs;
    std::string link;
    std::string des;
    // The horizontal and vertical native creatives (may be empty).
    std::string imgH;
    std::string imgV;
    // The animation frames loaded for listImgs, in the same order; a frame
    // not arrived yet is an empty sprite.
    std::vector<engine::Sprite> ListTT;

    // A game from the members of a game object, each read by text(member);
    // the native creatives only withCreatives.
    template <class Text>
    static PromoGameOb FromMembers(Text&& text, bool withCreatives = true) {
        PromoGameOb game;
        game.pkg = text("pkg");
        game.name = text("name");
        game.appid = text("appid");
        game.setImg(text("icon"));
        game.link = text("link");
        game.des = text("des");
        if (withCreatives) {
            game.imgH = text("ad_h");
            game.imgV = text("ad_v");
        }
        return game;
    }

    // The icon address at index, empty past the end.
    std::string getImg(std::size_t index) const { return index < listImgs.size() ? listImgs[index] : std::string(); }
    const std::string& getImgs() const { return icons; }

    // Keeps the icon text and splits it at ",", empty pieces kept, so the
    // frames follow the addresses.
    void setImg(std::string_view text) {
        icons = std::string(text);
        listImgs.clear();
        std::size_t start = 0;
        if (text.empty()) return;
        while (start <= text.size()) {
            const std::size_t comma = text.find(',', start);
            const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
            listImgs.emplace_back(text.substr(start, end - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
};

} // namespace zentrik::sdk
