/*
 * Builds the object from one sample and the session's names, then serialises it with two-space
 * indentation. The ordered variant of the JSON type keeps keys in the order of insertion, so that
 * order is part of the output.
 */
#include "instantane_json.h"

#include <nlohmann/json.hpp>

namespace commun {

std::string instantane_json(const session& s, const echantillon& e, const moment& m) {
  using json = nlohmann::ordered_json;
  const noms& n = s.n;
  json j;
  j["time"] = iso8601(m, e.t);
  j["simulated"] = e.simulee;
  j["title"] = n.titre;
  j["description"] = n.detail;
  j["dll"] = s.d.chemin;
  // The error key is present in both cases, null when the joystick answers, whereas the name,
  // axes, buttons and hat are left out when the capabilities are unknown.
  json manette = {{"answers", e.p.repond}, {"error", e.p.repond ? json(nullptr) : json(e.p.erreur)}};
  if (s.caps.connues) {
    manette["name"] = s.caps.nom;
    manette["axes"] = s.caps.axes;
    manette["buttons"] = s.caps.boutons;
    manette["hat"] = s.caps.presents[canal_chapeau];
  }
  j["joystick"] = manette;
  json ea = json::array(), eb = json::array(), sb = json::array();
  for (int c = 0; c < nombre_ea; ++c) ea.push_back({{"channel", c}, {"name", n.ea[c]}, {"value", e.r.ead[c]}});
  for (int c = 0; c < nombre_eb; ++c) eb.push_back({{"channel", c}, {"name", n.eb[c]}, {"value", e.r.eb[c]}});
  for (int c = 0; c < nombre_sb; ++c) sb.push_back({{"channel", c}, {"name", n.sb[c]}, {"value", e.r.rsb[c]}});
  j["analog_inputs"] = ea;
  j["binary_inputs"] = eb;
  j["binary_outputs"] = sb;
  // A real beyond JSON's numbers (an infinity) comes out as null.
  j["analog_output"] = {{"channel", 0}, {"name", n.sa}, {"integer", e.r.rsa}, {"real", e.r.rsad}};
  // With the replace handler, bytes that are not valid UTF-8 in a name or path become a
  // replacement character; the default handler would throw.
  return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace commun
