Minimize o
Subject To = 0
General