#pragma once

// Small descriptors of real kit components for the studio's screen tests: their previews show
// the values they were given as text (identifier "sample-preview") and their snippets write
// them, so a test can see what reached the preview and the code.

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"

namespace SampleDescriptors {

// "pelyx-button": variant (regular, prominent), size, loading switch, spacing 0...40 by 4,
// opacity 0...1 by 0.05; variants "prominent" and "large".
ComponentDescriptor button();
// "pelyx-search-field": a style choice (plain, system); isolated while the style is system.
ComponentDescriptor searchField();
// "pelyx-tab-bar": isolates navigation; one "floating" variant; its preview also shows the
// colour scheme, layout direction and transparency it is drawn under ("tab bar dark ltr glass").
ComponentDescriptor tabBar();
// "pelyx-badge": no parameters and no variants.
ComponentDescriptor badge();

ComponentCatalog catalog();

}  // namespace SampleDescriptors
