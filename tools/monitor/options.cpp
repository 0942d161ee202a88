/*
 * Turns the command line into a reglages, or into a message saying why it is refused. lire_options
 * sets the default DLL, has table describe the options, and lets commun::lire_commande run them;
 * their actions write straight into the settings and return an error text, empty when the value is
 * accepted. The mode comes back as an integer, and a last check covers what no single option can
 * see. The help text is written by hand, apart from the table, so an option added to one needs
 * adding to the other.
 */
#include "options.h"

#include <cstring>

#include "codes.h"

namespace moniteur {
namespace {

// One bit per mode, so that an option can state the modes it belongs to as a union: evenements,
// the fourth enumerator, gives 1 << 3 = 8.
constexpr unsigned bit(mode m) { return 1u << static_cast<unsigned>(m); }
constexpr unsigned tous =
    bit(mode::direct) | bit(mode::instantane) | bit(mode::enregistrement) | bit(mode::evenements) | bit(mode::trace);
// Every mode but --plot, which works from a log file: 31 without 16 leaves 15.
constexpr unsigned avec_dll = tous & ~bit(mode::trace);

// The options that choose a mode need do nothing more: the parser says which mode.
std::string rien(const std::string&) { return {}; }

// The actions hold references into r, so the settings must outlive the returned table and stay
// where they are while it is in use.
std::vector<commun::option_ligne> table(reglages& r) {
  using commun::drapeau, commun::option;
  // The shared acquisition options do not know this program's enum: they get its modes as masks
  // and a plain integer, with the option names to quote for them.
  const commun::modes_acquisition m{avec_dll,
                                    bit(mode::enregistrement),
                                    bit(mode::enregistrement) | bit(mode::evenements),
                                    static_cast<int>(mode::enregistrement),
                                    "--log",
                                    "--log or --events"};
  std::vector<commun::option_ligne> t = commun::options_aide(r.aide, r.version);
  // An option that chooses a mode accepts them all and passes its own mode last; the others pass
  // the mask of the modes they go with, followed by the words that name those modes.
  const std::vector<commun::option_ligne> propres{
      option("--once", false, rien, tous, {}, static_cast<int>(mode::instantane)),
      option("--events", false, rien, tous, {}, static_cast<int>(mode::evenements)),
      option("--plot", true, commun::texte_option("--plot", r.trace), tous, {}, static_cast<int>(mode::trace)),
      option(
          "--out", true,
          [&r](const std::string& v) {
            r.image = v;
            if (v.empty()) return std::string("--out needs a value");
            // The picture is SVG whatever the name says: a name of another kind would mislead what opens it.
            const std::string fin = v.size() >= 4 ? v.substr(v.size() - 4) : v;
            // The comparison ignores case, so "a.SVG" passes. A value shorter than four characters
            // is compared whole, which keeps the start given to substr from wrapping.
            if (_stricmp(fin.c_str(), ".svg") != 0)
              return "bad value for --out: '" + v + "' does not end in .svg, and the picture is an SVG file";
            return std::string();
          },
          bit(mode::trace), "--plot"),
      option("--fit", false, drapeau(r.ajuster), bit(mode::trace), "--plot"),
      option("--json", false, drapeau(r.json), bit(mode::instantane), "--once"),
      option(
          "--threshold", true,
          [&r](const std::string& v) { return commun::borne(v, "--threshold", true, 1e6, r.seuil); },
          bit(mode::evenements), "--events"),
      option(
          "--size", true,
          [&r](const std::string& v) {
            // A refused size leaves the optional empty, and that emptiness selects the error text.
            r.dimensions = lire_taille(v);
            return r.dimensions ? std::string()
                                : "bad value for --size: '" + v + "' (COLSxROWS, at least 20x4, as 100x30)";
          },
          bit(mode::direct) | bit(mode::enregistrement), "the live view or --log"),
      option("--ascii", false, drapeau(r.ascii), bit(mode::direct) | bit(mode::enregistrement),
             "the live view or --log"),
  };
  t.insert(t.end(), propres.begin(), propres.end());
  for (commun::option_ligne& o : commun::options_acquisition(r.acq, m)) t.push_back(std::move(o));
  return t;
}

}  // namespace

// The defaults told here are set elsewhere: the rates 10 and 100 in frequence, the threshold 1 in
// reglages, the DLL's name in lire_options. Nothing ties them together, so a change there needs
// one here.
std::string texte_aide() {
  return "Usage: gameport-monitor [options]\n"
         "Shows gameport.dll at work: its title and description, the seven analog\n"
         "inputs, the ten buttons and the outputs, read through the DLL's exports as a\n"
         "host does.\n"
         "\n"
         "  (no option)          live view, refreshed 10 times a second. Keys: 0-3\n"
         "                       toggle a binary output, + and - step the analog\n"
         "                       output by 1, a types a value for it (of any length:\n"
         "                       Left, Right, Home, End, Backspace and Delete edit it,\n"
         "                       Enter sets it, Esc cancels), v switches between the\n"
         "                       table and the graphs (c there picks the charted\n"
         "                       axis), r resets the minimum and maximum markers, j\n"
         "                       unplugs or plugs in the simulated joystick, Ctrl+L\n"
         "                       reads the window's size again and redraws the screen,\n"
         "                       q or Esc quits. The same keys act while --log records\n"
         "                       in a console.\n"
         "  --size COLSxROWS     draw in at most this size, for consoles that do not\n"
         "                       report their own or its changes (Wine's in a\n"
         "                       terminal keeps its first size: the live view says so)\n"
         "  --ascii              draw the gauges and graphs in ASCII characters only\n"
         "  --once               print one snapshot as plain text and exit\n"
         "  --json               with --once: the snapshot as one JSON object\n" +
         commun::aide_acquisition("default gameport.dll, found as\nWindows finds DLLs: first beside the monitor",
                                  "Chosen by itself while no\njoystick 1 answers.") +
         "  --rate HZ            samples per second for --log (default 10) or --events\n"
         "                       (default 100), at most 1000\n"
         "  --duration SECONDS   how long --log or --events runs from its start\n"
         "                       (default: until q, Esc or Ctrl+C)\n"
         "  --events             print one line per change: TIMESTAMP bouton 3 pressed,\n"
         "                       TIMESTAMP joystick X 128.00 -> 140.25\n"
         "  --threshold X        with --events: how far an analog input moves before\n"
         "                       it is reported, in its own units (default 1; the hat\n"
         "                       reports every change of direction)\n"
         "  --plot LOG           draw every channel of a log against time as an SVG\n"
         "  --out FILE.svg       picture, written to FILE.svg (replaced if it exists):\n"
         "                       the analog inputs on their full range 0-256, the hat\n"
         "                       in degrees (0-360, a gap while centred); a line\n"
         "                       breaks where samples are missing (a gap in time of\n"
         "                       more than 5 sample periods, a cell that cannot be\n"
         "                       read), and the counts are said after drawing\n"
         "  --fit                with --plot: each channel on the range of its own\n"
         "                       values instead\n"
         "  --version            the monitor's version\n"
         "  -h, --help           this text\n"
         "\n"
         "The table's gauges run from 0 at the left to 256 at the right: █ (# with\n"
         "--ascii) is the reading, | the middle, < and > the lowest and highest readings\n"
         "seen (r resets them), ─ (-) the range between them and · (.) the rest.\n" +
         commun::aide_pied(commun::outil::moniteur);
}

std::optional<taille> lire_taille(const std::string& texte) {
  const std::size_t x = texte.find_first_of("xX");
  auto nombre = [](const std::string& t, std::size_t& v) {
    // Digits alone, since std::stoul would also take a sign or leading blanks; and four at most,
    // so that it cannot overflow and throw. "100x30x2" fails here, its second part being "30x2".
    if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    v = std::stoul(t);
    return true;
  };
  taille t;
  // The test for a missing x must come first: npos + 1 wraps to 0, so without it "100" would be
  // read as 100x100.
  if (x == std::string::npos || !nombre(texte.substr(0, x), t.colonnes) || !nombre(texte.substr(x + 1), t.lignes))
    return std::nullopt;
  if (t.colonnes < 20 || t.lignes < 4) return std::nullopt;
  return t;
}

// A rate given on the command line wins in any mode; otherwise --events samples at 100 and the
// other modes get 10.
double frequence(const reglages& r) { return r.acq.frequence.value_or(r.m == mode::evenements ? 100.0 : 10.0); }

lecture_options lire_options(const std::vector<std::string>& arguments) {
  lecture_options l;
  // Set before parsing, so that it stands unless an option replaces it.
  l.r.acq.dll = "gameport.dll";
  // Built on l.r itself, not on a copy: the parser's work shows up there through the table's
  // references.
  const std::vector<commun::option_ligne> t = table(l.r);
  const commun::lecture_ligne lu =
      commun::lire_commande(t, arguments, static_cast<int>(mode::direct), l.r.acq, l.r.aide, l.r.version);
  l.erreur = lu.erreur;
  l.r.m = static_cast<mode>(lu.mode);
  // tracer counts on an image name being there. An earlier error keeps its own message, and a
  // request for help or the version goes through without --out.
  if (l.erreur.empty() && !l.r.aide && !l.r.version && l.r.m == mode::trace && l.r.image.empty())
    l.erreur = "--plot needs --out FILE.svg";
  return l;
}

}  // namespace moniteur
