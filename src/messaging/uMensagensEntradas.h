#pragma once
// The mail entries offered to the other module packages, exported as the module exports its entries: texts
// in UTF-8, an attachment list as one text of paths separated by ";" (nullptr or "" for none).
extern "C" {
// The account settings window on the file and branch suffix given; true after "Salvar" with the required lines.
__attribute__((visibility("default"))) bool ConfigurarSMTP(const char* arquivo, const char* sufixo);
// The HTML editor; true only when its "Enviar" sent the message.
__attribute__((visibility("default"))) bool EditorEmail(const char* para, const char* cc, const char* cco,
                                                        const char* assunto, const char* html, const char* anexos,
                                                        const char* arquivo, const char* sufixo);
// The mass-mailing window searching the codes given for a destination (0 customers, 1 suppliers, 2 contacts,
// 3 all), with the message put before its variable message.
__attribute__((visibility("default"))) void PesquisarEmailCodigoAleatorio(const char* codigos, const char* mensagem,
                                                                          int destino);
}
