# Which levels offer each tool (from the level catalogue), for laying out the scene.
TOOL_LEVELS = {
 'helm': [2,5,7,8,13,16,17,18,27,28,29,31,38,40,41,42,45,47,48,50,51,54,55,57,59,61,62,63,64,71,73,77,80,83,84,90,92,94,95],
 'spin': [3,5,7,13,20,25,37,51,54],
 'spinb': [20,37,51],
 'brilmini': [4,8,10,14,15,18,21,24,26,28,32,33,34,36,38,39,41,42,44,46,49,50,52,57,58,60,64,66,68,71,74,75,78,81,86,87,89,91,97],
 'bril': [4,21,24,28,38,41,42,44,57,58,64,68,71,74,78,81],
 'riem': [6,9,11,22,29,34,46,59,70,80,84,90,94],
 'riemv': [6,11,22,34,40,46,48,55,70,80,84,90,94],
 'riemb': [9,16,40,45,47,48,55,59,61,63,70,77,80,84,90,92,94],
 'flamer': [25,54],
 'voetl': [10,21,32,44,58,74,78,81],
 'hammer': [32,44,58,74,78,81,87,89,97],
 'handen': [14],
 'handl': [19,23,30,36,39,49,52,60,66,68,75,86,91],
 'handr': [19,23,30,36,39,49,52,60,66,68,75,86,91],
 'ghost': [15,24,26,33,42,50,57,87,89,97],
 'voetghost': [26,33,50,87,89,97],
 'gieter': [12,17,27,35,45,53,62,73,83,95],
 'beanie': [43,49,52,56,60,65,66,67,69,72,75,76,79,82,85,86,88,91,93,96,98,99,100],
 'ghosttop': [47,63,77,92],
 'ghostbottom': [77,92],
 'ghosttopb': [43,56,65,67,69,72,76,79,82,85,88,93,96,98,99,100],
 'ghostbottomb': [69,76,79,82,85,88,93,96,98,99,100],
 'handlb': [43,56,65,67,72,79,82,88,93],
 'handrb': [43,56,65,67,72,79,82,88,93],
 'ghostb': [69,76,85,96,98,99,100],
}
TOOLS = list(TOOL_LEVELS)

def together():
    pairs = set()
    for a in TOOLS:
        for b in TOOLS:
            if a < b and set(TOOL_LEVELS[a]) & set(TOOL_LEVELS[b]):
                pairs.add((a, b))
    return pairs

if __name__ == '__main__':
    p = together()
    for t in TOOLS:
        print(t, sorted([b if a == t else a for a, b in p if t in (a, b)]))
    from collections import Counter
    c = Counter()
    for t in TOOLS:
        for l in TOOL_LEVELS[t]: c[l]+=1
    print(max(c.values()))
