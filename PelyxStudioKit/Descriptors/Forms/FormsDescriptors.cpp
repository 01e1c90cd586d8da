/*
 * Lists the builders as function pointers, so no descriptor is built here.
 */
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"

std::vector<DescriptorBuilder> FormsDescriptors::builders() {
    return {&textField, &secureField, &searchField, &textArea, &otpField};
}
