#pragma once
// One game of the cross-promotion list: its store package, name, the app id
// the attribution client knows it by, its icon addresses, links, description
// and the native creatives.

#include <string>
#include <string_view>
#include <vector>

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

    // Keeps the icon text and splits it at "," (empty pieces dropped).
    void setImg(std::string_view text) {
        icons = std::string(text);
        listImgs.clear();
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t comma = text.find(',', start);
            const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
            if (end > start) listImgs.emplace_back(text.substr(start, end - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    }
};

} // namespace zentrik::sdk
