#pragma once

#include "prayer/LocationEntities.h"

#include "engine/base/Clock.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

// The calculation settings of the store: "calculationMethod" and "juristicMethod".
struct PrayerSettings {
    int calculationMethod = 5;
    int juristicMethod = 0;
};

// The stored location. The zone name, when known, gives the offset for the date (daylight saving);
// timeZoneMinutes is the fall-back and keeps half-hour and 45-minute zones exact.
struct PrayerPlace {
    double latitude = -6.122312;
    double longitude = 103.1216;
    int timeZoneMinutes = 7 * 60;
    std::string timeZoneName;
};

// Gives the text of a localisation key (empty when missing).
using TextLookup = std::function<std::string(const std::string& key)>;

// Stateless operations behind the prayer-times, calendar and qibla screens.
class FunctionDaily {
public:
    // Method 0..6 as stored, anything else 5; juristic 1 gives asr rule 1, anything else 0.
    static int methodFromSetting(int calculationMethod);
    static int asrRuleFromSetting(int juristicMethod);

    // The seven-field string for one civil date at a fixed offset (hours east of UTC).
    static std::string prayersTimeForDate(const PrayerSettings& settings, double latitude, double longitude,
                                          double timeZoneHours, int year, int month, int day);
    // Today's string at the place: the date is the place's own (UTC now plus its offset).
    static std::string getPrayersTime(const PrayerSettings& settings, const PrayerPlace& place, int offsetSeconds = 0);

    // Offset of the place at an instant: the zone's rule when the name is known, else the stored minutes.
    static int placeOffsetMinutes(const PrayerPlace& place, int64_t epochMillis);
    // Clock time at the place now plus offsetSeconds.
    static engine::LocalDateTime placeNow(const PrayerPlace& place, int offsetSeconds = 0);

    // "HH:MM:SS,i" to the next of fajr, dhuhr, asr, maghrib, isha at the place's time of day.
    static std::string countDownPrayer(const std::string& times, const PrayerPlace& place);
    // The same from a given second of the day; empty when no considered field holds a time.
    static std::string countDownPrayerAt(const std::string& times, int nowSeconds);
    // Ten minutes before fajr, across midnight when needed; empty when fajr is not a time.
    static std::string imsakTime(const std::string& fajr);

    // Bearing of the Kaaba in degrees clockwise from north, in [0, 360).
    static double qibla(double latitude, double longitude);

    // Utilities. Dates are the place's own; days carry through months and years.
    static std::string getTodayDateForFile(int days, const PrayerPlace& place);
    static std::string getDateDay(int days, const PrayerPlace& place, const TextLookup& text);
    static double dateDiff(std::tm* a, std::tm* b);
    static std::string minutesDiff(int hours, int minutes, int lessMinutes);
    static std::string getPercentageString(int part, int whole);
    static int64_t to_seconds(const char* date);

    // Location files, read through the given asset reader; a missing file gives an empty list.
    static CountryList getCountry(const AssetReader& read);
    static int getCountryIndexFromId(const std::string& id, const CountryList& countries);
    static CityList getCitiesByCountry(const std::string& countryId, const AssetReader& read);
    // Fixed offsets of "timezones.dat": 0 (or -1 for an index) when the zone is not listed.
    static float getTimezoneOffset(const std::string& name, const AssetReader& read);
    static float getTimezoneOffset(int index, const AssetReader& read);
    static int getTimezoneIndexFromOffset(float offset, const AssetReader& read);
    static int getIndexTimezone(const std::string& name, const AssetReader& read);
    // Minutes east of UTC of a city's zone at an instant: the zone rules first, the file as fall-back.
    static int cityOffsetMinutes(const std::string& zoneName, int64_t epochMillis, const AssetReader& read);

    // Exactly two-digit hours 00-23, a colon and two-digit minutes 00-59.
    static bool isClockText(const std::string& text);

    // Splits a times string into exactly its fields, keeping empty ones (an empty isha included).
    static std::vector<std::string> splitTimes(const std::string& times);
};
