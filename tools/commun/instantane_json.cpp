/*
 * Builds the JSON text of one published sample. The small helpers turn a joystick's answer and an
 * input's state into JSON values, and instantane_json assembles them with the names and readings.
 * The JSON type used keeps keys in insertion order, so the order of the assignments is the order
 * of the output.
 */
#include "instantane_json.h"

#include <nlohmann/json.hpp>

namespace commun {
namespace {

using json = nlohmann::ordered_json;

json presence_json(const presence& p) {
  // The key "error" is present in both cases, null when the joystick answers, so a script can read
  // it without testing for it.
  return {{"answers", p.repond}, {"error", p.repond ? json(nullptr) : json(p.erreur)}};
}

const char* etat_json(etat_lecture l) {
  switch (l) {
    case etat_lecture::lue: return "read";
    case etat_lecture::muette: return "no reading";
    case etat_lecture::absente: return "absent";
  }
  return "";
}

}  // namespace

std::string instantane_json(const noms& n, const std::string& dll, const publication& p, const moment& m) {
  const echantillon& e = p.e;
  json j;
  // m has to be the wall-clock moment at which e.t was zero, since e.t is added to it.
  j["time"] = iso8601(m, e.t);
  j["simulated"] = e.simulee;
  j["title"] = n.titre;
  j["description"] = n.detail;
  j["dll"] = dll;
  json manette = presence_json(e.p);
  // Without known capabilities these four keys are left out rather than set to null.
  if (p.caps.connues) {
    manette["name"] = p.caps.nom;
    manette["axes"] = p.caps.axes;
    manette["buttons"] = p.caps.boutons;
    manette["hat"] = p.caps.presents[canal_chapeau];
  }
  j["joystick"] = manette;
  // The system's own joystick 1, which the simulation stands in for.
  j["real_joystick"] = presence_json(e.reelle);
  json ea = json::array(), eb = json::array(), sb = json::array();
  for (int c = 0; c < nombre_ea; ++c)
    ea.push_back({{"channel", c},
                  {"name", n.ea[c]},
                  {"value", e.r.ead[c]},
                  {"integer", e.r.ea[c]},
                  {"state", etat_json(e.ea[c])}});
  for (int c = 0; c < nombre_eb; ++c)
    eb.push_back({{"channel", c}, {"name", n.eb[c]}, {"value", e.r.eb[c]}, {"state", etat_json(e.eb[c])}});
  for (int c = 0; c < nombre_sb; ++c) sb.push_back({{"channel", c}, {"name", n.sb[c]}, {"value", e.r.rsb[c]}});
  j["analog_inputs"] = ea;
  j["binary_inputs"] = eb;
  j["binary_outputs"] = sb;
  // A real beyond JSON's numbers (an infinity) comes out as null.
  j["analog_output"] = {{"channel", 0}, {"name", n.sa}, {"integer", e.r.rsa}, {"real", e.r.rsad}};
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
  // instead.
  return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace commun
