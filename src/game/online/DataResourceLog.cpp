#include "online/DataResourceLog.h"

#include "core/DataResource.h"
#include "core/DB_SpriteResourceSO.h"

std::vector<DataResourceLog> DataResourceLog::getDataResourceLog(const std::vector<DataResource>* resources) {
    std::vector<DataResourceLog> lines;
    if (!resources || resources->empty()) return lines;
    const DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance();
    lines.reserve(resources->size());
    for (const DataResource& resource : *resources)
        lines.push_back({table ? table->GetNameResource(resource.resType) : std::string(), resource.amount});
    return lines;
}
