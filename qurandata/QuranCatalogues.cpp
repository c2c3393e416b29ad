#include "qurandata/QuranTables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

struct TranslationRow {
    int32_t id;
    const char* title;
};

// List order: ids 1..41, then 102 and 103, then 42..101. The translator part of each title
// names the source deployed on the download server.
constexpr std::array<TranslationRow, 103> kTranslations = {{
    {1, "Albanian - Efendi Nahi"},
    {2, "Albanian - Feti Mehdiu"},
    {3, "Albanian - Sherif Ahmeti"},
    {4, "Arabic - Tafsir al-Jalalayn"},
    {5, "Arabic - Tafsir Muyassar"},
    {6, "Azerbaijani - Alikhan Musayev"},
    {7, "Azerbaijani - Vasim Mammadaliyev and Ziya Bunyadov"},
    {8, "Bengali - Muhiuddin Khan"},
    {9, "Bosnian - Besim Korkut"},
    {10, "Bosnian - Mustafa Mlivo"},
    {11, "Bulgarian - Tzvetan Theophanov"},
    {12, "Chinese - Ma Jian"},
    {13, "Chinese - Ma Jian (Traditional)"},
    {14, "Czech - A. R. Nykl"},
    {15, "Czech - Ivan Hrbek"},
    {16, "Divehi - Office of the President of Maldives"},
    {17, "Dutch - Salomo Keyzer"},
    {18, "English - Ahmed Ali"},
    {19, "English - Ahmed Raza Khan"},
    {20, "English - Arthur John Arberry"},
    {21, "English - Muhammad Asad"},
    {22, "English - Abdul Majid Daryabadi"},
    {23, "English - Muhsin Khan and Muhammad Taqi-ud-Din al-Hilali"},
    {24, "English - Abul Ala Maududi"},
    {25, "English - Mohammed Marmaduke William Pickthall"},
    {26, "English - Hasan al-Fatih Qaribullah and Ahmad Darwish"},
    {27, "English - Saheeh International"},
    {28, "English - Muhammad Sarwar"},
    {29, "English - Mohammad Habib Shakir"},
    {30, "English - Transliteration"},
    {31, "English - Abdullah Yusuf Ali"},
    {32, "French - Muhammad Hamidullah"},
    {33, "German - Abu Rida Muhammad ibn Ahmad ibn Rassoul"},
    {34, "German - A. S. F. Bubenheim and N. Elyas"},
    {35, "German - Adel Theodor Khoury"},
    {36, "German - Amir Zaidan"},
    {37, "Hausa - Abubakar Mahmoud Gumi"},
    {38, "Hindi - Muhammad Farooq Khan and Muhammad Ahmed"},
    {39, "Hindi - Suhel Farooq Khan and Saifur Rahman Nadwi"},
    {40, "Indonesia - Kementerian Agama RI (2002)"},
    {41, "Indonesia - Tafsir Jalalayn"},
    {102, "Indonesia - Kementerian Agama RI (1990)"},
    {103, "Indonesia - Kementerian Agama RI (2019)"},
    {42, "Italian - Hamza Roberto Piccardo"},
    {43, "Japanese - Ryoichi Mita"},
    {44, "Korean - Hamid Choi"},
    {45, "Kurdish - Burhan Muhammad-Amin"},
    {46, "Malay - Abdullah Muhammad Basmeih"},
    {47, "Malayalam - Cheriyamundam Abdul Hameed and Kunhi Mohammed Parappoor"},
    {48, "Malayalam - Muhammad Karakunnu and Vanidas Elayavoor"},
    {49, "Norwegian - Einar Berg"},
    {50, "Persian - Hussain Ansarian"},
    {51, "Persian - AbdolMohammad Ayati"},
    {52, "Persian - Abolfazl Bahrampour"},
    {53, "Persian - Mohammad Mahdi Fooladvand"},
    {54, "Persian - Mahdi Elahi Ghomshei"},
    {55, "Persian - Mohammad Khajavi"},
    {56, "Persian - Baha'oddin Khorramshahi"},
    {57, "Persian - Naser Makarem Shirazi"},
    {58, "Persian - Mohammad Kazem Moezzi"},
    {59, "Persian - Sayyed Jalaloddin Mojtabavi"},
    {60, "Persian - Mohammad Sadeqi Tehrani"},
    {61, "Polish - Jozefa Bielawskiego"},
    {62, "Portuguese - Samir El-Hayek"},
    {63, "Romanian - George Grigore"},
    {64, "Russian - Abu Adel"},
    {65, "Russian - Elmir Kuliev"},
    {66, "Russian - Ministry of Awqaf, Egypt"},
    {67, "Russian - Ignaty Yulianovich Krachkovsky"},
    {68, "Russian - Elmir Kuliev (with commentaries)"},
    {69, "Russian - Magomed-Nuri Osmanovich Osmanov"},
    {70, "Russian - V. Porokhova"},
    {71, "Russian - Gordy Semyonovich Sablukov"},
    {72, "Sindhi - Taj Mehmood Amroti"},
    {73, "Somali - Mahmud Muhammad Abduh"},
    {74, "Spanish - Julio Cortes"},
    {75, "Spanish - Muhammad Isa Garcia"},
    {76, "Swahili - Ali Muhsin Al-Barwani"},
    {77, "Swedish - Knut Bernstrom"},
    {78, "Tajik - AbdolMohammad Ayati"},
    {79, "Tamil - Jan Turst Foundation"},
    {80, "Tatar - Yakub Ibn Nugman"},
    {81, "Thai - King Fahad Quran Complex"},
    {82, "Turkish - Abdulbaki Golpinarli"},
    {83, "Turkish - Alaeddin Ozek and Ali Bulac"},
    {84, "Turkish - Ali Bulac"},
    {85, "Turkish - Diyanet Isleri"},
    {86, "Turkish - Diyanet Vakfi"},
    {87, "Turkish - Edip Yuksel"},
    {88, "Turkish - Hasan Basri Cantay"},
    {89, "Turkish - Muhammet Abay"},
    {90, "Turkish - Suat Yildirim"},
    {91, "Turkish - Suleyman Ates"},
    {92, "Urdu - Abul A'ala Maududi"},
    {93, "Urdu - Ahmed Ali"},
    {94, "Urdu - Ahmed Raza Khan"},
    {95, "Urdu - Fateh Muhammad Jalandhry"},
    {96, "Urdu - Mahmood ul Hassan"},
    {97, "Urdu - Muhammad Hussain Najafi"},
    {98, "Urdu - Syed Zeeshan Haider Jawadi"},
    {99, "Urdu - Tahir ul Qadri"},
    {100, "Uyghur - Muhammad Saleh"},
    {101, "Uzbek - Muhammad Sodik Muhammad Yusuf"},
}};

// Index = the "selectedReciter" setting. Folder names must match the recitation server's folders.
constexpr std::array<std::pair<const char*, const char*>, 35> kReciters = {{
    {"Abdul Basit Murattal", "Abdul_Basit_Murattal_64kbps"},
    {"Abdul Basit Mujawwad", "Abdul_Basit_Mujawwad_128kbps"},
    {"Abdullah Basfar", "Abdullah_Basfar_192kbps"},
    {"Abdurrahmaan As-Sudais", "Abdurrahmaan_As-Sudais_192kbps"},
    {"Abu Bakr Ash-Shaatree", "Abu_Bakr_Ash-Shaatree_128kbps"},
    {"Ahmed ibn Ali al-Ajamy", "Ahmed_ibn_Ali_al-Ajamy_128kbps_ketaballah.net"},
    {"Alafasy", "Alafasy_128kbps"},
    {"Ghamadi", "Ghamadi_40kbps"},
    {"Hani Rifai", "Hani_Rifai_192kbps"},
    {"Husary", "Husary_128kbps"},
    {"Husary Mujawwad", "Husary_Mujawwad_128kbps"},
    {"Husary Muallim", "Husary_Muallim_128kbps"},
    {"Hudhaify", "Hudhaify_128kbps"},
    {"Ibrahim Akhdar", "Ibrahim_Akhdar_32kbps"},
    {"Maher AlMuaiqly", "Maher_AlMuaiqly_64kbps"},
    {"Minshawy Murattal", "Minshawy_Murattal_128kbps"},
    {"Minshawy Mujawwad", "Minshawy_Mujawwad_192kbps"},
    {"Mohammad al Tablaway", "Mohammad_al_Tablaway_128kbps"},
    {"Muhammad Ayyoub", "Muhammad_Ayyoub_128kbps"},
    {"Muhammad Jibreel", "Muhammad_Jibreel_128kbps"},
    {"Muhsin Al Qasim", "Muhsin_Al_Qasim_192kbps"},
    {"Nasser Alqatami", "Nasser_Alqatami_128kbps"},
    {"Saood ash-Shuraym", "Saood_ash-Shuraym_128kbps"},
    {"Yasser Ad-Dussary", "Yasser_Ad-Dussary_128kbps"},
    {"Salah Al Budair", "Salah_Al_Budair_128kbps"},
    {"Abdullaah 3awwaad Al-Juhaynee", "Abdullaah_3awwaad_Al-Juhaynee_128kbps"},
    {"Ali Jaber", "Ali_Jaber_64kbps"},
    {"Fares Abbad", "Fares_Abbad_64kbps"},
    {"Mustafa Ismail", "Mustafa_Ismail_48kbps"},
    {"Khaalid Abdullaah al-Qahtaanee", "Khaalid_Abdullaah_al-Qahtaanee_192kbps"},
    {"Karim Mansoori", "Karim_Mansoori_40kbps"},
    {"Akram AlAlaqimy", "Akram_AlAlaqimy_128kbps"},
    {"Ali Hajjaj AlSuesy", "Ali_Hajjaj_AlSuesy_128kbps"},
    {"Aziz Alili", "Aziz_Alili_128kbps"},
    {"Mahmoud Ali Al Banna", "Mahmoud_Ali_Al_Banna_32kbps"},
}};

bool isOneOf(int32_t id, std::initializer_list<int32_t> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void QuranTables::buildCatalogues() {
    for (const TranslationRow& row : kTranslations) {
        auto* translation = new TranslationEntity(row.id, row.title, false);
        translationList.pushBack(translation);
        translation->release();
    }
    for (const auto& [name, folder] : kReciters) {
        auto* reciter = new ReciterEntity(name, folder);
        reciterList.pushBack(reciter);
        reciter->release();
    }
}

TranslationEntity* QuranTables::getTranslation(int32_t id) const {
    for (TranslationEntity* translation : translationList) {
        if (translation->id == id) {
            return translation;
        }
    }
    return nullptr;
}

bool QuranTables::isTranslationInAsset(int32_t id) { return isOneOf(id, {27, 40, 41, 102, 103}); }

bool QuranTables::isTafsir(int32_t id) { return id == 41; }

bool QuranTables::isLatinTransLation(int32_t currentTranslation) {
    const int32_t id = currentTranslation;
    return (id >= 17 && id <= 31) || (id >= 33 && id <= 36) || isOneOf(id, {40, 46, 73, 76});
}

bool QuranTables::isHaveFootNote(int32_t currentTranslation, const std::string& text) {
    return currentTranslation == 103 &&
           std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
