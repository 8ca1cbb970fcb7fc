#include "core/condenser.h"

#include "core/clock.h"

namespace meshfold {

void Condenser::putHeader(LineSink& output) {
    output.put(text::kHeader1);
    output.put(text::kHeader2);
    output.put(text::kHeader3);
    // Two separate readings, the date first, as the date line has always been built.
    std::string dateLine = "# " + clock_.dateText();
    dateLine += ' ';
    dateLine += clock_.timeText();
    output.put(dateLine);
}

}  // namespace meshfold
