/*
 * Looks up the cell it sits in through its parents and passes that cell's row and column to
 * ListAnswerController.
 */
#include "board/ButtonHinAnser.h"

#include "board/ListAnswerController.h"

namespace spellbough {

void ButtonHinAnser::_btnShow() {
    const auto* cell = node().getInParents<LocationWord>();
    ListAnswerController::instance->closePickOverlay();
    ListAnswerController::instance->ActionHintChoose(cell->i, cell->j);
}

} // namespace spellbough
