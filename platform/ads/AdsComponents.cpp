/*
 * Registers AdCard with a reader that fills its fields from the template's properties; it has to
 * run before that template is instantiated.
 */
#include "platform/ads/AdsComponents.h"

#include "engine/interact/Button.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/ads/AdCard.h"

void RegisterAdsComponents() {
  eng::ComponentRegistry::Instance().Register<AdCard>("AdCard", [](AdCard& c, eng::TemplateProps& p) {
    p.Get("seconds", c.seconds);
    p.GetComponent<eng::Text>("countText", c.countText);
    p.GetComponent<eng::Button>("closeButton", c.closeButton);
    // Without the optional keys the bar reference and the label lists stay empty, which AdCard
    // skips.
    if (p.Has("bar")) p.GetComponent<eng::Image>("bar", c.bar);
    if (p.Has("labelTexts")) p.GetComponentList<eng::Text>("labelTexts", c.labelTexts);
    if (p.Has("labelKeys")) p.Get("labelKeys", c.labelKeys);
  });
}
