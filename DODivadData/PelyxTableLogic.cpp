#include "DODivadData/PelyxTableModel.h"

namespace PelyxTableLogic {

PelyxTableSort nextSort(const std::string& columnID, const std::optional<PelyxTableSort>& current)
{
    if (!current || current->columnID != columnID)
        return {columnID, PelyxSortOrder::forward};
    return current->flipped();
}

std::vector<double> weights(int count)
{
    if (count <= 0)
        return {};
    std::vector<double> result(std::size_t(count), 1.0);
    result.front() = 1.5;
    return result;
}

} // namespace PelyxTableLogic
