/*
 * Holds the fixed list of dzikir readings and turns it into the records the screen shows. A table
 * row either names a glyph file with its finished translation or selects ayat from a surah or a
 * page, whose translation is then put together ayah by ayah. generateDzikirItems makes one record
 * per row in table order, so a position in its result is also a position in the table. The short
 * set is not generated separately: dzikirShownCount gives its length, and dzikirItemIndex maps a
 * shown row to its place in the full list.
 */
#include "devotional/DzikirTable.h"

#include "qurandata/QuranGenerator.h"

#include <array>
#include <map>

namespace {

using Kind = DzikirSourceKind;

// The evening note ends the texts that serve morning and evening alike; macros so that it joins
// the literals at compile time.
#define EVENING_INA "\nYang bertanda kurung dibaca sore hari."
// Adjacent string literals are joined by the compiler, which a constexpr pointer could not do.
// Both macros are undefined again after the table.
#define EVENING_EN "\nThe words in brackets are read in the evening."

// A Quran reading from a surah or a page.
constexpr DzikirSource quran(const char* title, Kind kind, int number, int first = -1, int last = -1,
                             const char* noteIna = "", const char* noteEn = "", bool separatorFirst = false) {
    // `first` and `last` are positions counted from 0 in the generated surah or page, not ayah
    // numbers: ayat 255 to 257 of surah 2 are 254 to 256. On a page they count from the first ayah
    // of that page, so Ali-Imran 26-27 are 3 and 4 there. Left at -1, they mean the beginning and
    // the end.
    return {title, kind, number, "", first, last, noteIna, noteEn, separatorFirst, "", ""};
}

// A reading of its own glyph file with its fixed translations.
constexpr DzikirSource glyphFile(const char* title, const char* file, const char* ina, const char* en) {
    // The range and note fields stay at neutral values because generateDzikirItems does not read
    // them for this kind. A repeat count therefore has to be written into the translations
    // themselves.
    return {title, Kind::GlyphFile, 0, file, -1, -1, "", "", false, ina, en};
}

// Starts with a line break because dzikirTranslation appends it straight after the last ayah. The
// At-Taubah row passes a note that starts with a blank instead, which keeps it on the ayah's own
// line.
constexpr const char* kThreeTimesIna = "\n(baca : 3 kali)";
constexpr const char* kThreeTimesEn = "\n(read 3 times)";

// The translations are our own; the repeat note of a counted reading ends its text, before the
// evening note where the text serves morning and evening alike.
constexpr std::array<DzikirSource, kDzikirCount> kSources = {{
    glyphFile("Ta'awudz", "al-matsurat/taawudz.res2",
              "(1. Ta'awudz) Aku berlindung kepada ALLAH Yang Maha Mendengar Lagi Maha Mengetahui dari godaan setan "
              "yang terkutuk)",
              "I seek refuge in Allah, the All-Hearing, the All-Knowing, from the accursed Satan."),
    quran("Al-Fatihah", Kind::Surah, 1),
    quran("Al-Baqarah ayat 1-5", Kind::Surah, 2, 0, 4),
    quran("Al-Baqarah ayat 255-257", Kind::Surah, 2, 254, 256),
    quran("Al-Baqarah ayat 284-286", Kind::Surah, 2, 283, 285),
    quran("Ali-Imran : 1-2", Kind::Page, 49, 0, 1),
    quran("Thaha : 111-112", Kind::Page, 318, 12, 13),
    quran("At-Taubah : 129 (7x)", Kind::Page, 206, 6, 6, " (7 kali)", " (7 times)"),
    quran("Al-Israa' : 110-111", Kind::Page, 292, 5, 6),
    quran("Al-Mu'minun : 115-118", Kind::Page, 348, 10, 13, "", "", true),
    quran("Ar-Ruum : 17-26", Kind::Surah, 30, 16, 25),
    quran("Gafir : 1-3", Kind::Surah, 40, 0, 2),
    quran("Al-Hasyr : 22-24", Kind::Surah, 59, 21, 23),
    quran("Al-Zalzalah", Kind::Surah, 99),
    quran("Al-Kafirun", Kind::Surah, 109),
    quran("An-Nasr", Kind::Surah, 110),
    quran("Al-Ikhlas (3x)", Kind::Surah, 112, -1, -1, kThreeTimesIna, kThreeTimesEn),
    quran(" Al-Falaq (3x)", Kind::Surah, 113, -1, -1, kThreeTimesIna, kThreeTimesEn),
    quran(" An-Naas (3x)", Kind::Surah, 114, -1, -1, kThreeTimesIna, kThreeTimesEn),
    glyphFile("Doa 1 (3x)", "al-matsurat/20_doa_1.res2",
              "Kami masuk waktu pagi (sore) dan masuk waktu pagi (sore) pula kerajaan milik Allah. Segala puji bagi "
              "Allah, tiada sekutu bagi-Nya, tiada Tuhan melainkan Dia, dan pada-Nya tempat kembali. (baca : 3 "
              "kali)" EVENING_INA,
              "We have entered the morning (evening), and the whole dominion of Allah has entered the morning "
              "(evening). All praise is for Allah; He has no partner; there is no god but He, and to Him is the "
              "return. (read 3 times)" EVENING_EN),
    glyphFile("Doa 2 (3x)", "al-matsurat/21_doa_2.res2",
              "Kami masuk waktu pagi (sore) di atas fitrah Islam, di atas kalimat ikhlas, di atas agama nabi kami "
              "Muhammad, dan di atas agama bapak kami Ibrahim yang lurus lagi berserah diri, dan dia bukanlah "
              "termasuk orang-orang musyrik. (baca : 3 kali)" EVENING_INA,
              "We have entered the morning (evening) upon the natural way of Islam, upon the word of sincere "
              "devotion, upon the religion of our Prophet Muhammad, and upon the way of our father Ibrahim, upright "
              "and devoted to Allah, and he was not of those who associate others with Him. (read 3 times)" EVENING_EN),
    glyphFile("Doa 3 (3x)", "al-matsurat/22_doa_3.res2",
              "Ya Allah, sesungguhnya kami masuk waktu pagi (sore) dengan nikmat, kesehatan dan perlindungan dari-Mu, "
              "maka sempurnakanlah nikmat-Mu, kesehatan dari-Mu dan perlindungan-Mu atas kami di dunia dan di "
              "akhirat. (baca : 3 kali)" EVENING_INA,
              "O Allah, we have entered the morning (evening) in blessing, well-being and protection from You, so "
              "complete for us Your blessing, Your well-being and Your protection in this world and the Hereafter. "
              "(read 3 times)" EVENING_EN),
    glyphFile(
        "Doa 4 (3x)", "al-matsurat/23_doa_4.res2",
        "Ya Allah, nikmat apa pun yang ada padaku atau pada salah seorang dari makhluk-Mu di waktu pagi (sore) "
        "ini, semuanya dari-Mu semata, tiada sekutu bagi-Mu. Maka bagi-Mu segala puji dan bagi-Mu segala "
        "syukur. (baca : 3 kali)" EVENING_INA,
        "O Allah, whatever blessing has come to me or to any of Your creation this morning (evening) is from You "
        "alone; You have no partner. So to You belongs all praise and to You all thanks. (read 3 times)" EVENING_EN),
    glyphFile("Doa 5 (3x)", "al-matsurat/24_doa_5.res2",
              "Wahai Tuhanku, bagi-Mu segala puji sebagaimana layak bagi keagungan wajah-Mu dan kebesaran "
              "kekuasaan-Mu. (baca : 3 kali)",
              "O my Lord, to You belongs all praise, as befits the majesty of Your Face and the greatness of Your "
              "dominion. (read 3 times)"),
    glyphFile("Doa 6 (3x)", "al-matsurat/25_doa_6.res2",
              "Aku rida Allah sebagai Tuhanku, Islam sebagai agamaku, dan Muhammad sebagai nabi dan rasul. (baca : 3 "
              "kali)",
              "I am pleased with Allah as my Lord, with Islam as my religion, and with Muhammad as Prophet and "
              "Messenger. (read 3 times)"),
    glyphFile("Doa 7 (3x)", "al-matsurat/26_doa_7.res2",
              "Maha Suci Allah dan segala puji bagi-Nya, sebanyak bilangan makhluk-Nya, sebesar keridaan-Nya, seberat "
              "timbangan 'Arsy-Nya, dan sebanyak tinta kalimat-Nya. (baca : 3 kali)",
              "Glory be to Allah and praise be to Him, as many as the number of His creation, as much as pleases Him, "
              "as heavy as the weight of His Throne, and as much as the ink of His words. (read 3 times)"),
    glyphFile("Doa 8 (3x)", "al-matsurat/27_doa_8.res2",
              "Dengan nama Allah, yang bersama nama-Nya tiada sesuatu pun di bumi maupun di langit dapat mendatangkan "
              "bahaya, dan Dia Maha Mendengar lagi Maha Mengetahui. (baca : 3 kali)",
              "In the name of Allah, with whose name nothing on earth or in the heavens can cause harm, and He is the "
              "All-Hearing, the All-Knowing. (read 3 times)"),
    glyphFile("Doa 9 (3x)", "al-matsurat/28_doa_9.res2",
              "Ya Allah, sesungguhnya kami berlindung kepada-Mu dari menyekutukan-Mu dengan sesuatu yang kami "
              "ketahui, dan kami memohon ampun kepada-Mu atas apa yang tidak kami ketahui. (baca : 3 kali)",
              "O Allah, we seek refuge in You from knowingly associating anything with You, and we ask Your "
              "forgiveness for what we do not know. (read 3 times)"),
    glyphFile("Doa 10 (3x)", "al-matsurat/29_doa_10.res2",
              "Ya Allah, sesungguhnya aku berlindung kepada-Mu dari rasa gelisah dan sedih, aku berlindung kepada-Mu "
              "dari lemah dan malas, aku berlindung kepada-Mu dari sifat pengecut dan kikir, dan aku berlindung "
              "kepada-Mu dari lilitan utang dan tekanan orang-orang. (baca : 3 kali)",
              "O Allah, I seek refuge in You from worry and grief, I seek refuge in You from helplessness and "
              "laziness, I seek refuge in You from cowardice and miserliness, and I seek refuge in You from the "
              "burden of debt and from being overpowered by men. (read 3 times)"),
    glyphFile("Doa 11 (3x)", "al-matsurat/30_doa_11.res2",
              "Ya Allah, sehatkanlah badanku. Ya Allah, sehatkanlah pendengaranku. Ya Allah, sehatkanlah "
              "penglihatanku. Tiada Tuhan selain Engkau. (baca : 3 kali)",
              "O Allah, grant health to my body. O Allah, grant health to my hearing. O Allah, grant health to my "
              "sight. There is no god but You. (read 3 times)"),
    glyphFile("Doa 12 (3x)", "al-matsurat/31_doa_12.res2",
              "Ya Allah, sesungguhnya aku berlindung kepada-Mu dari kekufuran dan kefakiran, dan aku berlindung "
              "kepada-Mu dari azab kubur. Tiada Tuhan selain Engkau. (baca : 3 kali)",
              "O Allah, I seek refuge in You from disbelief and poverty, and I seek refuge in You from the punishment "
              "of the grave. There is no god but You. (read 3 times)"),
    glyphFile("Doa 13 (3x)", "al-matsurat/32_doa_13.res2",
              "Ya Allah, Engkaulah Tuhanku, tiada Tuhan selain Engkau. Engkau telah menciptakanku dan aku adalah "
              "hamba-Mu. Aku berpegang pada janji dan ikrarku kepada-Mu semampuku. Aku berlindung kepada-Mu dari "
              "keburukan apa yang telah aku perbuat. Aku mengakui nikmat-Mu kepadaku dan aku mengakui dosaku, maka "
              "ampunilah aku, karena tiada yang mengampuni dosa selain Engkau. (baca : 3 kali)",
              "O Allah, You are my Lord; there is no god but You. You created me and I am Your servant, and I keep to "
              "my covenant and my promise to You as far as I am able. I seek refuge in You from the evil of what I "
              "have done. I acknowledge Your blessing upon me and I acknowledge my sin, so forgive me, for none "
              "forgives sins but You. (read 3 times)"),
    glyphFile("Doa 14 (3x)", "al-matsurat/33_doa_14.res2",
              "Aku berlindung dengan kalimat-kalimat Allah yang sempurna dari keburukan apa yang Dia ciptakan. (baca "
              ": 3 kali)",
              "I seek refuge in the perfect words of Allah from the evil of what He has created. (read 3 times)"),
    glyphFile("Doa 15 (3x)", "al-matsurat/34_doa_15.res2",
              "Ya Allah, sesungguhnya aku memohon kepada-Mu ampunan dan keselamatan di dunia dan di akhirat. (baca : "
              "3 kali)",
              "O Allah, I ask You for pardon and well-being in this world and the Hereafter. (read 3 times)"),
    glyphFile(" Doa 16 ' Shalawat Nabi (10x)", "al-matsurat/35_doa_16.res2",
              "Ya Allah, limpahkanlah shalawat kepada junjungan kami Muhammad, kepada keluarga dan para sahabatnya, "
              "dan limpahkanlah pula salam. (baca : 10 kali)",
              "O Allah, send Your blessings upon our master Muhammad, upon his family and his companions, and grant "
              "them peace. (read 10 times)"),
    glyphFile("Doa 17 (100x)", "al-matsurat/36_doa_17.res2",
              "Maha Suci Allah, Segala Puji bagi Allah, Tiada Tuhan melainkan Allah dan Allah Maha Besar. (baca : "
              "100 kali)",
              "Glory be to Allah, all praise is for Allah, there is no god but Allah, and Allah is the Greatest. "
              "(read 100 times)"),
    glyphFile("Doa 18 (10x)", "al-matsurat/37_doa_18.res2",
              "Aku memohon ampun kepada Allah Yang Maha Agung, yang tiada Tuhan selain Dia, Yang Maha Hidup lagi "
              "Maha Berdiri Sendiri, dan aku bertobat kepada-Nya. (baca : 10 kali)",
              "I ask forgiveness of Allah the Almighty, besides whom there is no god, the Ever-Living, the Sustainer "
              "of all, and I turn to Him in repentance. (read 10 times)"),
    glyphFile("Doa 19 (3x)", "al-matsurat/38_doa_19.res2",
              "Wahai Yang Maha Hidup, wahai Yang Maha Berdiri Sendiri, dengan rahmat-Mu aku memohon pertolongan. "
              "Perbaikilah seluruh urusanku dan janganlah Engkau serahkan aku kepada diriku sendiri walau sekejap "
              "mata. (baca : 3 kali)",
              "O Ever-Living, O Sustainer of all, by Your mercy I seek help. Set right all my affairs and do not leave "
              "me to myself even for the blink of an eye. (read 3 times)"),
    glyphFile("Doa 20", "al-matsurat/39_doa_20.res2",
              "Ya Allah, sesungguhnya aku memohon kepada-Mu ilmu yang bermanfaat, rezeki yang baik, dan amal yang "
              "diterima.",
              "O Allah, I ask You for knowledge that benefits, provision that is good, and deeds that are accepted."),
    glyphFile("Doa 21", "al-matsurat/40_doa_21.res2",
              "Maha Suci Tuhanmu, Tuhan Yang Maha Perkasa, dari apa yang mereka sifatkan. Kesejahteraan atas para "
              "rasul, dan segala puji bagi Allah, Tuhan seluruh alam.",
              "Glory be to your Lord, the Lord of Might, above what they describe. Peace be upon the messengers, and "
              "all praise is for Allah, Lord of the worlds."),
    quran("Rabithan 1 ' Ali Imran : 26-27", Kind::Page, 52, 3, 4),
    glyphFile("", "al-matsurat/42_pre_rabitah_2.res2",
              "Yaa Allah, sesungguhnya inilah saat datangnya siang-Mu(malam-Mu) dan perginya malam-Mu(siang-Mu) serta "
              "suara permohonan kepada-Mu, maka ampunilah aku." EVENING_INA,
              "O Allah, this is the coming of Your day (Your night) and the going of Your night (Your day), and the "
              "voices of those who call upon You, so forgive me." EVENING_EN),
    glyphFile("Rabithah 2", "al-matsurat/42_rabitah_2.res2",
              "Ya Allah, sesungguhnya Engkau mengetahui bahwa hati-hati ini telah berhimpun dalam cinta kepada-Mu, "
              "bertemu dalam ketaatan kepada-Mu, bersatu dalam dakwah-Mu, dan berjanji setia untuk membela "
              "syariat-Mu. Maka kuatkanlah ikatannya, ya Allah, kekalkanlah kasih sayangnya, dan tunjukkanlah "
              "jalan-jalannya.",
              "O Allah, You know that these hearts have gathered in love for You, met in obedience to You, united in "
              "calling to You, and pledged themselves to support Your law. So strengthen their bond, O Allah, make "
              "their affection last, and guide them on their paths."),
}};

#undef EVENING_INA
#undef EVENING_EN

}  // namespace

// A view of the static table, valid for the whole run of the program; nothing is copied.
std::span<const DzikirSource> dzikirSources() { return kSources; }

// The short set leaves out one unbroken run of rows. Use the count with dzikirItemIndex under the
// same `fullSet`: the full count with the short mapping would lead past the end of the items.
int dzikirShownCount(bool fullSet) { return fullSet ? kDzikirCount : kDzikirCount - kDzikirShortSetSkipped; }

// Rows before the skipped run keep their index, and later ones step over it. With a run of 3 that
// starts at 5, shown row 4 stays 4 and shown row 5 becomes 8. The index is not checked here, so it
// has to lie between 0 and dzikirShownCount - 1.
int dzikirItemIndex(int shownIndex, bool fullSet) {
    return (fullSet || shownIndex < kDzikirShortSetSkipFrom) ? shownIndex : shownIndex + kDzikirShortSetSkipped;
}

// Joins the ayat as "number.translation" with an empty line between them. Ayat 26 and 27 with the
// texts A and B give "26.A", an empty line, "27.B" and then the note. An empty list gives the note
// alone.
std::string dzikirTranslation(const AyatList& ayat, bool separatorFirst, const std::string& repeatNote) {
    std::string text;
    bool first = true;
    for (const NewAyat* ayah : ayat) {
        // The first ayah gets a separator only on request, which makes the text begin with two
        // line breaks; in the table only the Al-Mu'minun row asks for it.
        if (!first || separatorFirst) {
            text += "\n\n";
        }
        first = false;
        // The number is the ayah's own and not its position in the reading, so a reading from the
        // middle of a surah keeps the surah's numbering.
        text += std::to_string(ayah->ayah) + "." + ayah->translation;
    }
    return text + repeatNote;
}

// Builds all the records anew on each call, for the full set; the caller owns the returned list
// and narrows it to the short set through dzikirItemIndex. The language is fixed into the texts
// here, so a change of language needs a new call.
engine::RefVector<DzikirEntity> generateDzikirItems(int languageSetting) {
    // Setting 1 takes the Indonesian texts and any other value the English ones. This choice
    // covers the glyph files' translations and the repeat notes; the translations of Quran ayat
    // are taken as the generator delivers them.
    const bool indonesian = languageSetting == 1;
    QuranGenerator* generator = QuranGenerator::getInstance();
    // Surah 2 serves three readings; each surah and page is generated once.
    std::map<std::pair<Kind, int>, AyatList> generated;
    engine::RefVector<DzikirEntity> items;
    // The table order is the display order. The array's size is kDzikirCount, so that constant and
    // the number of rows have to change together: missing rows would be filled with null titles,
    // from which no string can be made.
    for (const DzikirSource& source : kSources) {
        AyatList ayat;
        std::string translation;
        // A glyph file is used whole: no range is cut, and the ayat keep the surah value they came
        // with.
        if (source.kind == Kind::GlyphFile) {
            ayat = generator->generateQuran(source.file);
            translation = indonesian ? source.translationIna : source.translationEn;
        } else {
            // The kind is part of the key because surahs and pages are numbered independently:
            // surah 30 and page 30 would otherwise share one entry.
            const auto key = std::make_pair(source.kind, source.number);
            auto found = generated.find(key);
            if (found == generated.end()) {
                // The whole surah or page is generated even when a row needs two ayat of it, since
                // the row's positions refer to the complete list.
                AyatList whole = source.kind == Kind::Surah ? generator->generateSurah(source.number)
                                                            : generator->generateSurahByPage(source.number);
                // Once moved into the map, the list is reached only through `found`; emplace
                // returns the entry's iterator, so a new and an existing entry continue alike
                // below.
                found = generated.emplace(key, std::move(whole)).first;
            }
            // A reference, so the list is not copied for each reading; it stays valid because
            // later insertions into a std::map do not move existing entries.
            const AyatList& whole = found->second;
            // A negative last position means the final ayah. For Al-Fatihah with its 7 ayat it
            // becomes 6, and an empty list gives -1, so that the loop below does not run.
            const int last = source.lastPosition < 0 ? static_cast<int>(whole.size()) - 1 : source.lastPosition;
            // A first position of -1 is raised to 0. The second bound cuts off a range that
            // reaches past the list, so a surah or page shorter than expected gives a shorter
            // reading and no access out of range.
            for (int position = std::max(source.firstPosition, 0);
                 position <= last && position < static_cast<int>(whole.size()); ++position) {
                NewAyat* ayah = whole[static_cast<size_t>(position)];
                // Written to the ayah object itself, which the generated list and the reading
                // share. Any later row that picks the same ayah from `generated` sees -1 as well,
                // so the real surah number can't be read back from these ayat.
                ayah->surah = -1;
                // The reading holds its ayat itself, so they outlast `generated`, which is
                // destroyed when this function returns.
                ayat.pushBack(ayah);
            }
            // Must follow the loop, as it reads the ayat picked there, and must come before the
            // list is moved into the record below.
            translation =
                dzikirTranslation(ayat, source.separatorFirst, indonesian ? source.repeatNoteIna : source.repeatNoteEn);
        }
        // Moving `ayat` leaves the local list unusable, which is fine as each row starts with a
        // new one. The title is copied into a string, and it may be empty: the reading before
        // "Rabithah 2" has none.
        auto* item = new DzikirEntity(source.title, translation, std::move(ayat));
        items.pushBack(item);
        // The list has taken its own reference, so the one from `new` is given up here. The record
        // then lives exactly as long as some list or other holder keeps it; releasing before
        // pushBack would destroy it too early.
        item->release();
    }
    return items;
}
