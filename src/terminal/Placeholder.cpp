namespace wellrun {}
