/*
 * Files words by first character into buckets of fixed capacity, each keeping a list in filing
 * order and a set for lookups. BucketOf picks the bucket for filing and lookup alike, so a word is
 * found only in the exact spelling it was filed in.
 */
#include "WordStore.h"

namespace {

constexpr int Capacities[WordStore::BucketCount]
    = { 5000, 5000, 4000, 4000, 5000, 5000, 8000, 5000, 500 };

// The bucket of each letter "A" to "Z".
constexpr int LetterBuckets[26]
    = { 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8 };

} // namespace

WordStore::WordStore()
{
    for (int n = 1; n <= BucketCount; ++n) {
        m_buckets[n - 1].words.reserve(capacity(n));
        m_buckets[n - 1].known.reserve(capacity(n));
    }
}

int WordStore::BucketOf(const QString &word)
{
    if (word.isEmpty()) {
        return 9;
    }
    const char16_t first = word.front().unicode();
    // Plain code comparison: "C" is index 2, so bucket 2, while a lower-case "c" goes to bucket 9.
    if (first >= u'A' && first <= u'Z') {
        return LetterBuckets[first - u'A'];
    }
    return 9;
}

int WordStore::capacity(int bucket)
{
    return Capacities[bucket - 1];
}

bool WordStore::FileWord(const QString &word)
{
    const int n = BucketOf(word);
    WordBucket &bucket = m_buckets[n - 1];
    // A duplicate takes a slot too, though the set doesn't grow.
    if (bucket.count >= capacity(n)) {
        return false;
    }
    ++bucket.count;
    bucket.words.append(word);
    bucket.known.insert(word);
    return true;
}

bool WordStore::IsKnownWord(const QString &word) const
{
    return m_buckets[BucketOf(word) - 1].known.contains(word);
}

int WordStore::wordCount() const
{
    int total = 0;
    for (const WordBucket &bucket : m_buckets) {
        total += bucket.count;
    }
    return total;
}
