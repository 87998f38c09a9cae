#pragma once

#include <QSet>
#include <QString>
#include <QVector>
#include <QtGlobal>

// One first-letter bucket: words in slots 1 to count, in the order they were filed.
struct WordBucket
{
    QVector<QString> words; // slot n is words[n - 1]
    qint16 count = 0;
    // The same words as a set, so a lookup answers as a scan of slots 1 to count would without
    // comparing up to 8000 texts.
    QSet<QString> known;
};

// The spell checker's words in nine buckets chosen by a word's first character.
class WordStore
{
public:
    static constexpr int BucketCount = 9;

    WordStore();

    // 1 to 8 for words beginning with "A" to "Z" (compared exactly), 9 for any other first
    // character and for the empty word.
    static int BucketOf(const QString &word);
    static int capacity(int bucket);

    // Files the word in the next slot of its bucket; false, with nothing changed, when the bucket
    // is full.
    bool FileWord(const QString &word);
    // True when the word's bucket holds the word exactly (same length, same character codes).
    bool IsKnownWord(const QString &word) const;

    const WordBucket &bucket(int n) const { return m_buckets[n - 1]; }
    // Words filed in all buckets together.
    int wordCount() const;

private:
    WordBucket m_buckets[BucketCount];
};
