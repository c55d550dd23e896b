"""Converts the help and purchase pages to the bytes the program carries.

The pages are edited as UTF-8 in tools/pages/*.html and stored as code page
1250 in assets/*.htm, their character set declared as windows-1250 so that the
browser window reads ő and ű right. A character that code page 1250 cannot hold
stops the conversion with its position.
"""

import os
import sys

PAGES = [('sugo.html', 'sugo.htm'), ('vasarlas.html', 'vasarlas.htm')]
SOURCE_CHARSET = 'charset=utf-8'
STORED_CHARSET = 'charset=windows-1250'


def convert(text, name):
    if text.count(SOURCE_CHARSET) != 1:
        raise ValueError('%s: expected one "%s" declaration' % (name, SOURCE_CHARSET))
    text = text.replace(SOURCE_CHARSET, STORED_CHARSET)
    try:
        return text.encode('cp1250')
    except UnicodeEncodeError as error:
        line = text.count('\n', 0, error.start) + 1
        raise ValueError('%s line %d: %r has no code in code page 1250'
                         % (name, line, text[error.start:error.end])) from None


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for source, target in PAGES:
        with open(os.path.join(root, 'tools', 'pages', source), encoding='utf-8') as f:
            text = f.read()
        try:
            data = convert(text, source)
        except ValueError as error:
            print(error, file=sys.stderr)
            return 1
        with open(os.path.join(root, 'assets', target), 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
