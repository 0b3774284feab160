/*
 * Holds one template reference for each thing that can be built, each preset to a path under
 * "towers/". Describe registers them by name with the component registry, and ByKind lets a caller
 * pick one from a kind number instead of naming the member. An out-of-range kind yields an empty
 * template, so callers test for that before spawning.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// The templates of everything the player can build, on the fight object.
class InstWeapon : public engine::Component {
  ENGINE_COMPONENT(InstWeapon)

 public:
  engine::TemplateRef ghouse{"towers/ghouse"};
  engine::TemplateRef minigun{"towers/minigun"};
  engine::TemplateRef tank{"towers/tank"};
  engine::TemplateRef azs{"towers/azs"};
  engine::TemplateRef pvo{"towers/pvo"};
  engine::TemplateRef hologram{"towers/hologram"};
  engine::TemplateRef oilpump{"towers/oilpump"};
  engine::TemplateRef oilpumpBig{"towers/oilpump_big"};
  engine::TemplateRef buldozer{"towers/buldozer"};
  engine::TemplateRef katana{"towers/katana"};
  engine::TemplateRef topol{"towers/topol"};
  engine::TemplateRef radar{"towers/radar"};

  // A new template needs an entry here as well as a member, since the registry learns of fields
  // only through this chain.
  static void Describe(auto& type) {
    type.Field("ghouse", &InstWeapon::ghouse)
        .Field("minigun", &InstWeapon::minigun)
        .Field("tank", &InstWeapon::tank)
        .Field("azs", &InstWeapon::azs)
        .Field("pvo", &InstWeapon::pvo)
        .Field("hologram", &InstWeapon::hologram)
        .Field("oilpump", &InstWeapon::oilpump)
        .Field("oilpumpBig", &InstWeapon::oilpumpBig)
        .Field("buldozer", &InstWeapon::buldozer)
        .Field("katana", &InstWeapon::katana)
        .Field("topol", &InstWeapon::topol)
        .Field("radar", &InstWeapon::radar);
  }

  // The template of a tower kind (1 to 10), or an empty one.
  const engine::TemplateRef& ByKind(int num) const;
};
