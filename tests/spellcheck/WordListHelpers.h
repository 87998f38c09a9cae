#pragma once

#include "spellcheck/WordListFile.h"
#include "spellcheck/WordStore.h"

#include <QBuffer>
#include <QStringList>

// What the word-list tests share: the store's words as a list, and the reader's items.

// The words of every bucket, slot by slot, bucket after bucket.
inline QStringList filedWords(const WordStore &store)
{
    QStringList words;
    for (int n = 1; n <= WordStore::BucketCount; ++n) {
        const WordBucket &bucket = store.bucket(n);
        for (int slot = 1; slot <= bucket.count; ++slot) {
            words.append(QStringLiteral("%1:%2").arg(n).arg(bucket.words.at(slot - 1)));
        }
    }
    return words;
}

// What a store holds after filing the items in this order.
inline QStringList filedInOrder(const QStringList &items)
{
    WordStore store;
    for (const QString &item : items) {
        store.FileWord(item);
    }
    return filedWords(store);
}

// Every item the reader gives for these bytes.
inline QStringList readItems(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    WordListReader reader(buffer);
    QStringList read;
    while (const std::optional<QString> item = reader.next()) {
        read.append(*item);
    }
    return read;
}

inline const auto noYield = [] { return true; };
