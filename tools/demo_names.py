"""Invented place and nation names for the demo world.

Every name is built from syllables, so none is taken from a real map or game.
Each part of the world has its own sound, which makes the map readable: a
province name alone tells a modder roughly where it lies.  A few syllables
carry Windows-1252 letters (é, ø, å, ï, ñ ...) so the single-byte encoding
of the data files gets exercised.
"""

STYLES = {
    # western and central lands of the Europe range
    "west": (
        ["Val", "Mor", "Bre", "Cal", "Dur", "Fen", "Gar", "Hal", "Lor", "Mar",
         "Ost", "Pel", "Ros", "Sal", "Tor", "Ver", "Wil", "Ald", "Ber", "Cor",
         "Del", "Est", "Fal", "Gil", "Hes", "Isen", "Kel", "Lan", "Mel", "Nev",
         "Ard", "Brev", "Cas", "Dor", "Él", "Fren", "Lys", "Mont", "Quen", "Rav"],
        ["a", "e", "i", "o", "en", "ar", "el", "or", "an", "er", "", "", "", ""],
        ["mark", "dale", "mont", "ford", "heim", "ac", "ise", "elle", "ora",
         "anne", "ais", "ière", "esse", "gard", "holm", "wick", "stein", "ano",
         "ino", "esca", "ay", "ont", "brück", "ois", "enne", "ille", "ard", "ent"]),
    "north": (
        ["Hjal", "Skar", "Tor", "Frey", "Ulv", "Sig", "Bjor", "Rag", "Ask",
         "Kjel", "Vest", "Nor", "Sval", "Hal", "Dag", "Gunn", "Ørn", "Eld",
         "Hvit", "Lund", "Mø", "Rind", "Snø", "Tjel", "Ylv", "Var", "Brim"],
        ["", "", "a", "e", "er", "i", "o"],
        ["vik", "heim", "fjord", "dal", "by", "stad", "mo", "nes", "øy", "sund",
         "å", "berg", "holm", "vang", "mark", "rud", "lia", "seter", "elv"]),
    "east": (
        ["Vol", "Kras", "Zar", "Mir", "Dob", "Pol", "Slav", "Vyr", "Rad", "Bor",
         "Gor", "Stan", "Lub", "Ner", "Ostr", "Pskan", "Tver", "Ugl", "Vel",
         "Zhel", "Chor", "Drev", "Kolm", "Lis", "Roz"],
        ["", "", "o", "e", "i", "a"],
        ["ograd", "ovo", "ets", "insk", "avia", "ov", "ica", "ina", "ava",
         "ek", "omir", "ozh", "yan", "eny", "ova", "itsa", "ansk"]),
    "neareast": (
        ["Qar", "Zah", "Mah", "Sar", "Kha", "Jal", "Dar", "Bah", "Ras", "Aza",
         "Nur", "Tal", "Ham", "Sul", "Yaz", "Iss", "Fer", "Gal", "Kes", "Mur",
         "Shir", "Tab", "Urm", "Zar", "Ekh"],
        ["", "a", "i", "u", "al", "ir"],
        ["abad", "iyya", "ar", "un", "esh", "ir", "an", "ah", "ara", "iz",
         "em", "ut", "aq", "ed", "ur", "ayn", "ana", "ash"]),
    "nafrica": (
        ["Tam", "Ouar", "Ghad", "Tiz", "Zar", "Aïn", "Bel", "Mez", "Tak", "Ham",
         "Ig", "Tin", "Ksar", "Sef", "Dra", "Ouz", "Tag", "Aou"],
        ["", "a", "ou", "i"],
        ["ert", "ouine", "ala", "ir", "asset", "et", "ane", "ist", "oum",
         "ilt", "azza", "akh", "ef", "oud"]),
    "steppe": (
        ["Kar", "Tash", "Ulug", "Sar", "Kyz", "Tor", "Bal", "Tem", "Ak", "Alt",
         "Oz", "Yer", "Bor", "Khan", "Chor", "Esk", "Jang", "Kok", "Sary",
         "Tur", "Ush"],
        ["", "", "a", "y", "u", "o"],
        ["kent", "tau", "kul", "abad", "tepe", "sai", "ar", "yn", "bek",
         "dyr", "gan", "kum", "shar", "tag", "ul"]),
    "siberia": (
        ["Yak", "Tun", "Khat", "Olen", "Ngar", "Evy", "Chuk", "Sym", "Ket",
         "Yug", "Kol", "Ayan", "Nyur", "Tym", "Ust", "Vil", "Zhig", "Anad",
         "Bul", "Ely"],
        ["", "", "a", "e", "u", "y"],
        ["ga", "ma", "yr", "kan", "chan", "dyr", "an", "uk", "tu", "ma",
         "lakh", "nda", "ryk", "sk", "tte", "vey"]),
    "eastasia": (
        ["Lanh", "Kwei", "Tsun", "Moh", "Yuen", "Pak", "Jha", "Naga", "Ravi",
         "Devi", "Tam", "Kir", "Bao", "Phu", "Hsin", "Chao", "Lung", "Ming",
         "Shen", "Tian", "Wu", "Zhu", "Anu", "Goda", "Kesh", "Maha", "Sura",
         "Taka", "Hiro", "Kuma", "Naka", "Seto", "Yama"],
        ["", "", "a", "i", "o", "u"],
        ["pur", "ang", "ao", "eng", "wan", "giri", "ong", "ura", "ai", "shan",
         "kou", "ling", "nam", "pong", "abad", "dhar", "kuni", "saki",
         "hama", "tsu", "wari", "ya"]),
    "africa": (
        ["Mba", "Kon", "Zu", "Oko", "Nda", "Lum", "Tsa", "Ubu", "Kwa", "Ama",
         "Sen", "Dja", "Bam", "Ifu", "Kal", "Lon", "Mwe", "Nya", "Oyo", "Sha",
         "Tem", "Wol", "Yeb"],
        ["", "", "a", "e", "i", "o", "u"],
        ["ba", "ango", "we", "ani", "ende", "oro", "umi", "anga", "ele", "ku",
         "lo", "mbe", "nga", "ra", "si", "ti", "zi", "ye"]),
    "america": (
        ["Tlan", "Xoc", "Quil", "Ayu", "Hoch", "Nak", "Chi", "Wak", "Tup",
         "Guar", "Itz", "Cha", "Ata", "Oso", "Kin", "Wapa", "Mix", "Ñan",
         "Cura", "Yax", "Pima", "Tahu", "Ona", "Sioq", "Wena", "Kala", "Mato"],
        ["", "", "a", "i", "o", "e"],
        ["tlan", "aca", "anca", "tepec", "ta", "ahuac", "oke", "ee", "ami",
         "uay", "ora", "apa", "ico", "olo", "uma", "ewa", "asi", "ito",
         "utl", "ya"]),
    "oceania": (
        ["Wal", "Kur", "Yar", "Nga", "Mir", "Bun", "Tal", "Koo", "Ula", "Mau",
         "Ari", "Pua", "Tan", "Wir", "Bar", "Kal", "Mun", "Taw", "Hai", "Rua"],
        ["", "", "a", "i", "u", "o"],
        ["ra", "inga", "arra", "oo", "aki", "ua", "anu", "ulu", "ia", "bri",
         "lup", "nya", "rri", "tiki", "wai"]),
}

SEA_NEAR = ["Gulf of {}", "Bay of {}", "{} Sound", "{} Strait", "{} Channel",
            "{} Bight", "{} Firth", "{} Roads"]
SEA_FAR = ["Sea of {}", "{} Sea", "{} Deep", "{} Reach", "{} Waters",
           "Outer {}", "{} Expanse", "{} Shelf"]


class NameMaker:
    """Hands out unique names; every call draws from the given random source."""

    def __init__(self, rng):
        self.rng = rng
        self.used = set()

    def _raw(self, style):
        onsets, mids, ends = STYLES[style]
        r = self.rng
        word = r.pick(onsets) + r.pick(mids) + r.pick(ends)
        # three identical letters in a row read badly
        for a in range(len(word) - 2):
            if word[a].lower() == word[a + 1].lower() == word[a + 2].lower():
                word = word[:a + 1] + word[a + 3:]
                break
        return word[0].upper() + word[1:]

    def word(self, style, min_len=4, max_len=14):
        for _ in range(500):
            w = self._raw(style)
            if min_len <= len(w) <= max_len and w not in self.used:
                self.used.add(w)
                return w
        raise RuntimeError("name pool exhausted for style " + style)

    def take(self, name):
        """Reserve a composed name; False when it is already in use."""
        if name in self.used:
            return False
        self.used.add(name)
        return True

    def composed(self, style, patterns):
        for _ in range(500):
            base = self._raw(style)
            if not 4 <= len(base) <= 13:
                continue
            name = self.rng.pick(patterns).format(base)
            if self.take(name):
                return name
        raise RuntimeError("name pool exhausted for style " + style)
