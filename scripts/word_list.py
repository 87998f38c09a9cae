"""What scripts/make-word-list and scripts/measure-word-list share: SCOWL's lists as the spell
checker's word list takes them, and the word store's first-letter buckets."""

import os
import sys

SCOWL = "/usr/share/dict/scowl"
# SCOWL's sizes, commonest first; a size holds only the words that no smaller size has.
SIZES = (10, 20, 35, 40, 50)
SPELLINGS = ("english", "american")
KINDS = ("words", "upper", "contractions")

# The 's forms of pronouns and question words ("it's", "let's", "nobody's"): mostly "is", "has" or
# "us" run on, else a pronoun's own possessive. Kept; every other 's form is a noun's possessive.
CONTRACTED_S = frozenset((
    "it", "he", "she", "that", "what", "there", "here", "who", "where", "how", "when", "why",
    "let", "one", "anyone", "anybody", "everyone", "everybody", "someone", "somebody", "nobody"))

# The word store's buckets by first character, with their capacities; bucket 9 takes the rest.
BUCKETS = (("AB", 5000), ("CD", 5000), ("EF", 4000), ("GH", 4000), ("IJKL", 5000),
           ("MNOP", 5000), ("QRST", 8000), ("UVWXYZ", 5000))
OTHER_CAPACITY = 500
CAPACITIES = tuple(capacity for _, capacity in BUCKETS) + (OTHER_CAPACITY,)
BUCKET_NAMES = tuple("-".join((letters[0], letters[-1])) for letters, _ in BUCKETS) + ("other",)


def upper(word):
    """The program's upper case: each character on its own, keeping its case where its upper case
    is longer ("ß")."""
    return "".join(c.upper() if len(c.upper()) == 1 else c for c in word)


def bucket_of(word):
    """0 to 8: the bucket index of an upper-cased word, by its first character compared exactly."""
    for index, (letters, _) in enumerate(BUCKETS):
        if word[:1] and word[0] in letters:
            return index
    return len(BUCKETS)


def is_contracted_s(word):
    """True for the 's forms kept, in any case."""
    return word.lower().endswith("'s") and word[:-2].lower() in CONTRACTED_S


def is_possessive(word):
    return word.endswith("'s") and not is_contracted_s(word)


def scowl_contractions():
    """The upper-cased words of SCOWL's English and American contraction lists of SIZES."""
    words = set()
    for size in SIZES:
        for spelling in SPELLINGS:
            path = os.path.join(SCOWL, "%s-contractions.%d" % (spelling, size))
            if os.path.exists(path):
                with open(path, encoding="utf-8") as source:
                    words.update(upper(line.strip()) for line in source if line.strip())
    return words


def scowl_sizes():
    """For each of SIZES, the upper-cased words of that size that no smaller size holds, in SCOWL's
    order: the words, capitalised words and contractions of the English and American lists, with
    no possessives."""
    if not os.path.isdir(SCOWL):
        sys.exit("%s is missing: apt-get install scowl" % SCOWL)
    seen = set()
    sizes = []
    for size in SIZES:
        words = []
        for kind in KINDS:
            for spelling in SPELLINGS:
                path = os.path.join(SCOWL, "%s-%s.%d" % (spelling, kind, size))
                if not os.path.exists(path):
                    continue
                with open(path, encoding="utf-8") as source:
                    for line in source:
                        word = line.strip()
                        if not word or is_possessive(word):
                            continue
                        word = upper(word)
                        if word not in seen:
                            seen.add(word)
                            words.append(word)
        sizes.append((size, words))
    return sizes
